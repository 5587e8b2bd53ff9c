/*
 * Covers an unreached cell and shows its padlock in place of the video button.
 */
#include "screens/menus/HeadIconItem.h"

#include "engine/ui/Button.h"

namespace quillon {

void HeadIconItem::Init(bool reach, bool /*unlock*/) {
  mask->SetActive(!reach);
  if (reach) return;
  lockGo->SetActive(true);
  unlockBtn->node().SetActive(false);
}

}  // namespace quillon
