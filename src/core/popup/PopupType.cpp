#include "core/popup/PopupType.h"

#include <array>

namespace quillon {

std::string_view NameOf(PopupType type) {
  // By value; 4 is not in use.
  static constexpr std::array kNames{"GameOver",      "ConvicDetail", "BoosterDetail", "NewGameShow", "",
                                     "RewardBooster", "RewardSkin",   "HeadIcon",      "Test",        "Setting",
                                     "PropAdd",       "Achievement",  "DailyClear",    "NormalClear", "GuideClear",
                                     "Store",         "MiniStore",    "DailyReward",   "Wheel",       "Level",
                                     "Language",      "Theme",        "Rate",          "Exit",        "NormalDefeated",
                                     "PropToast",     "Signin",       "UnlockHole",    "Continue",    "Continue_Screw",
                                     "End",           "ResetAsk"};
  static_assert(kNames.size() == static_cast<size_t>(PopupType::ResetAsk) + 1);
  return kNames.at(static_cast<size_t>(type));
}

}  // namespace quillon
