#include "screens/level/ConvicDetailPopup.h"

#include <array>

#include "core/GameData.h"
#include "engine/platform/Log.h"
#include "engine/render/Image.h"
#include "screens/level/CorVic.h"

namespace quillon {

void ConvicDetailPopup::OnPopupShow() {
  constexpr std::array kFillByStreak{0.0f, 0.33f, 0.67f, 1.0f};
  const int streak = GameData::ConseVic_Count();
  bar->fillAmount = kFillByStreak.at(streak);
  Log::Debug("GameData.ConseVic_Count{}={}", streak, bar->fillAmount);
  // The popup is kept between showings, and the streak may have been granted meanwhile.
  for (V_Number* marker : node().GetAllInChildren<V_Number>()) marker->Refresh();
}

}  // namespace quillon
