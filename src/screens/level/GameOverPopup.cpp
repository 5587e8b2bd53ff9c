/*
 * Runs the whole celebration as one coroutine, started when the popup shows, which closes the
 * popup at its end. The pauses only space out the starts of the tweens, so moves and fades
 * overlap.
 */
#include "screens/level/GameOverPopup.h"

#include "core/language/LanguageService.h"
#include "core/sound/SoundManager.h"
#include "engine/render/GraphicTweens.h"

namespace quillon {

GameOverPopup::GameOverPopup() {
  entrance = Entrance::Instant;
  exit = Exit::Fade;
  debounceHide = false;
  destroyAfterHide = true;
}

void GameOverPopup::Init() {
  // The pictures take their sizes from separate rectangles, so this runs before the banners move.
  Block_1_CG->node().SetSize(Block_1_Rect->Size());
  Block_2_CG->node().SetSize(Block_2_Rect->Size());
}

Task GameOverPopup::Celebrate() {
  Init();
  Block_1_CG->color = kWhite;
  WinIcons->node().SetLocalPosition(oriPos->LocalPosition());
  // The popup closes long before these 80 s are over, so the icons cover just a small part of the
  // way and seem to drift.
  tween::LocalMove(WinIcons->node(), tarPos->LocalPosition(), 80);
  SoundManager::Instance()->PlayOneShot("pop");
  SoundManager::Instance()->PlayOneShot("clapping");
  tween::Fade(Block_2_CG, 1, 1);
  tween::Move(Block_2, centerTrs->Position(), 1).SetEase(Ease::OutBack);
  co_await Seconds(0.2);

  tween::Move(Block_1, centerTrs->Position(), 1).SetEase(Ease::OutBack);
  co_await Seconds(0.8);

  myTextAnimotor.Prepare(Localized("stage_passed"));
  myTextAnimotor.Play();
  SoundManager::Instance()->PlayOneShot("compelte");
  co_await Seconds(2);

  // The front banner leaves first, the reverse of the entrance, where the back one led by 0.2 s.
  tween::Move(Block_1, bottomTrs->Position(), 1).SetEase(Ease::InQuart);
  co_await Seconds(0.2);

  tween::Move(Block_2, bottomTrs->Position(), 1).SetEase(Ease::InQuart);
  tween::Fade(WinIcons, 0, 1);
  tween::Fade(Block_1_CG, 0, 1);
  co_await Seconds(0.2);

  tween::Fade(Block_2_CG, 0, 1);
  myTextAnimotor.Hide(1);
  tween::Fade(Mask, 0, 0.3);
  co_await Seconds(0.3);

  // Reached after 3.7 s of pauses; the popup's own exit fade follows.
  OnESCBtnClick();
}

}  // namespace quillon
