/*
 * Labels the button with the level to play next, or with "Return" when none is left, and adds the
 * button's entrance to that of the base popup.
 */
#include "screens/level/GuideClearPopup.h"

#include "core/GameData.h"
#include "core/ShareClass.h"
#include "core/language/LanguageService.h"
#include "engine/render/Text.h"
#include "engine/tween/Tween.h"

namespace quillon {
namespace {

bool HasLevelLeft() { return GameData::Level() < GameData::kLastStage; }

}  // namespace

void GuideClearPopup::OnPopupShow() {
  btnText->text =
      HasLevelLeft() ? fmt::format("{0} {1}", Localized("Level"), GameData::Level_Show()) : Localized("Return");
  Start(EnterAnim());
}

Task GuideClearPopup::EnterAnim() {
  // The base leaves the button at scale 0, so it stays out of sight until this wait of 1.8 s is
  // over.
  co_await ClearPopup::EnterAnim();
  tween::Scale(animRts[kButton], 1, 0.5).SetEase(Ease::InCubic).OnComplete(this, [this] {
    // The pulse between 1 and 0.925 waits for the growth to finish, since both drive the same
    // scale.
    tween::Scale(animRts[kButton], 0.925f, 0.7).SetLoops(kForever, Loop::Yoyo);
  });
}

void GuideClearPopup::OnLevelClick() {
  // The game is entered only if BeginLeave returns true.
  if (!BeginLeave()) return;
  ShareClass::GoGame();
}

}  // namespace quillon
