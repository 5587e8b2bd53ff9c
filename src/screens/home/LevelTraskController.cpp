/*
 * Shows a piece of path as locked, walked or neither, and fills the walked part when the level is
 * unlocked. Init_LockAndWon_Data overrides what Init has set, so it has to run after it.
 */
#include "screens/home/LevelTraskController.h"

#include "core/GameData.h"
#include "engine/render/GraphicTweens.h"
#include "screens/home/LevelItemController.h"

namespace quillon {

void LevelTraskController::NoInit() { canvasGroup->alpha = LevelItemController::kHiddenAlpha; }

void LevelTraskController::Init(int myLevel, bool isMAX) {
  // Level 1 has no level before it, so no path leads into it.
  if (myLevel < 2) return NoInit();
  // With Level_Show() at 10, the piece into 11 looks locked, the one into 9 walked, and the one
  // into 10 shows neither until Init_LockAndWon_Data.
  Via_Unlock->SetActive(myLevel > GameData::Level_Show() && !isMAX);
  Via_Won->node().SetActive(myLevel < GameData::Level_Show() && !isMAX);
  Via_Won->fillAmount = 1;
}

void LevelTraskController::Init_LockAndWon_Data(bool isAnim) {
  Via_Won->fillAmount = isAnim ? 0 : 1;
  Via_Won->node().SetActive(true);
}

void LevelTraskController::UnlockLevel(float timeShow) { tween::Fill(Via_Won, 1, timeShow).SetEase(Ease::Linear); }

}  // namespace quillon
