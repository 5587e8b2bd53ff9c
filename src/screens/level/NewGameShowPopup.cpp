/*
 * Dresses a strip for a normal or a hard level and plays it as one timeline: it springs open,
 * holds, folds up and closes its popup. Unfurl drives the strip's height frame by frame and sets
 * off the other effects at fixed steps, which then run on as tweens beside it. Dress comes first,
 * so that the badges stand in place before the strip shows.
 */
#include "screens/level/NewGameShowPopup.h"

#include <algorithm>
#include <cmath>

#include "core/ShareClass.h"
#include "core/language/LanguageService.h"
#include "core/sound/SoundManager.h"
#include "engine/render/GraphicTweens.h"
#include "engine/render/Text.h"
#include "play/control/GameManagerBase.h"

namespace quillon {
namespace {

// The animation counts in steps of one frame.
constexpr int kBadgeStep = 6;
constexpr int kBurstStep = 12;
constexpr int kOpenStep = 24;
constexpr int kFoldStep = 54;
constexpr int kStepCount = 60;

/// The share of its full height that the strip has in a step.
float Openness(int step) {
  // Opens quickly and then slows: step 0 gives about 0.2, step 5 gives 0.5 and step 23 gives 1.
  // Folding is linear, from 5/6 at step 54 to 0 at step 59.
  if (step < kOpenStep) return std::sqrt((step + 1.0f) / kOpenStep);
  return step < kFoldStep ? 1 : (kStepCount - 1.0f - step) / (kStepCount - kFoldStep);
}

}  // namespace

NewGameShowPopup::NewGameShowPopup() {
  exit = Exit::Fade;
  debounceHide = false;
  destroyAfterHide = true;
}

void NewGameShowPopup::OnPopupShow() {
  // That of the level in play, which may be one replayed from the list.
  const bool hard = ShareClass::IsHard(GameManagerBase::ShownLevel());
  Dress(hard);
  Start(Unfurl(hard));
}

void NewGameShowPopup::Dress(bool hard) {
  infrom_1->color = infrom_2->color = hard ? kWhite : Color(0);
  myBGImage->sprite = myBG_Sprite[hard];
  myPopImage->sprite = myPop_Sprite[hard];
  myBgMaskImage->sprite = myBGMask_Sprite[hard];
  myNormalText->text = hard ? Localized("stage_hard") : Localized("stage_next");
  myNormalText2->text = myNormalText->text + "======";

  // The padding in the copy holds the badges clear of the words, and the node's width caps them: a
  // copy 500 wide in a node of 400 puts them at -200 and 200.
  const float reach = std::min(myNormalText2->PreferredWidth(), myNormalText2->node().Size().x) / 2;
  infrom_1->node().At(-reach, 0);
  infrom_2->node().At(reach, 0);
}

Task NewGameShowPopup::Unfurl(bool hard) {
  // Both are read before step 0 shrinks the strip and FlashIn zeroes the badges; read later, the
  // sizes to return to would be lost.
  const Vec2 fullSize = myAllMask->Size();
  const Vec3 badgeScale = infrom_1->node().LocalScale();
  myAllMaskCanvas->alpha = 0;
  co_await Seconds(0.1);
  myAllMaskCanvas->alpha = 1;

  for (int step = 0; step < kStepCount; ++step) {
    if (step == kFoldStep) co_await Seconds(0.5);
    myAllMask->SetSize({fullSize.x, fullSize.y * Openness(step)});
    if (step == 0) FlashIn();
    if (step == kBadgeStep) {
      if (hard) SoundManager::Instance()->PlayOneShot("hardLevel");
      PulseBadge(infrom_1->node(), badgeScale);
      PulseBadge(infrom_2->node(), badgeScale);
    }
    if (step == kBurstStep) Burst();
    if (step == kFoldStep) FoldAway();
    co_await NextFrame();
  }
  co_await Seconds(0.01);
  OnESCBtnClick();
}

void NewGameShowPopup::FlashIn() {
  myPop_Blue->alpha = 0;
  infrom_1->node().SetLocalScale(0);
  infrom_2->node().SetLocalScale(0);

  myBgMaskImage->node().SetLocalScale({1, 0, 1});
  tween::ScaleY(myBgMaskImage->node(), 1, 0.4);
  myBgMaskImage->color = kBlack;
  tween::Tint(myBgMaskImage, kWhite, 0.6);
  myBgMaskCG->alpha = 1;
  tween::Fade(myBgMaskCG, 0, 0.8);

  myNormalText->node().SetLocalScale(0);
  tween::Scale(myNormalText->node(), 1, 0.8).SetEase(Ease::OutBack);
}

// The endless swing between 1.5 and 1.6 starts from a callback, as a tween of its own, once the
// 0.8 s of swelling and settling are over.
void NewGameShowPopup::PulseBadge(Node& badge, Vec3 restScale) {
  Sequence(&badge)
      .Append(tween::Scale(badge, 1.6f * restScale, 0.3))
      .Append(tween::Scale(badge, 1.5f * restScale, 0.5))
      .AppendCallback(
          [&badge, restScale] { tween::Scale(badge, 1.6f * restScale, 0.5).SetLoops(kForever, Loop::Yoyo); });
}

void NewGameShowPopup::Burst() {
  myPop_Blue->alpha = 1;
  tween::Fade(myPop_Blue, 0, 0.5);
  myPop_Blue->node().SetLocalScale(0.8f);
  tween::Scale(myPop_Blue->node(), 2, 0.5);
}

void NewGameShowPopup::FoldAway() {
  tween::Scale(myNormalText->node(), 0, 0.1);
  myPop_Blue->node().SetLocalScale(0);
  for (const Ref<Image>& badge : {infrom_1, infrom_2}) {
    // The endless swing has to be killed first, or it would keep writing the scale that is being
    // folded to 0.
    tween::Kill(badge->node());
    tween::ScaleY(badge->node(), 0, 0.1);
  }
}

}  // namespace quillon
