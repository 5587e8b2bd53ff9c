/*
 * Plays the trophy entrance as overlapping tweens whose starts are spaced by one coroutine. The
 * pauses wait for time, not for the tweens, and the endless loops go on after EnterAnim has
 * returned. ResetElements comes first and brings every element back to its starting look, while
 * the button stays at scale 0 for the derived popup.
 */
#include "screens/level/ClearPopup.h"

#include "engine/render/GraphicTweens.h"
#include "engine/render/Text.h"

namespace quillon {

Task ClearPopup::EnterAnim() {
  ResetElements();
  co_await Seconds(0.5);

  tween::Scale(animRts[kRibbon], 1, 0.2).SetEase(Ease::OutBack);
  co_await Seconds(0.1);

  tween::MaterialFloat(animRts[kTitle]->Get<Text>()->material, "_Fade", 1, 0.4);
  animRts[kTitle]->SetLocalScale(2);
  tween::Scale(animRts[kTitle], 1, 0.4);
  co_await Seconds(0.2);

  tween::Scale(animRts[kTrophy], 1, 0.2).SetEase(Ease::OutBack);
  animRts[kConfetti]->SetActive(true);
  co_await Seconds(0.1);

  GrowLaurel(kLeftLaurel, -5);
  GrowLaurel(kRightLaurel, 5);
  // The turn starts once the rays have their full size. Linear easing lets one 20 s round run into
  // the next without a visible stop.
  tween::Scale(animRts[kRays], 1, 0.5).OnComplete(this, [this] {
    tween::LocalRotate(animRts[kRays], {0, 0, -360}, 20, RotateMode::LocalAxisAdd)
        .SetEase(Ease::Linear)
        .SetLoops(kForever);
  });
  SpreadRing(kFirstRing, 0);
  // The second ring repeats the first 0.2 s later.
  SpreadRing(kSecondRing, 0.2);
  co_await Seconds(0.2);

  GrowSparkles(kFirstSparkle);
  co_await Seconds(0.2);
  // Sparkles come in pairs: the first call handles kFirstSparkle and the one after it, this call
  // the other two.
  GrowSparkles(kFirstSparkle + 2);
  co_await Seconds(0.3);
  BreatheSparkles(kFirstSparkle);
  co_await Seconds(0.2);
  BreatheSparkles(kFirstSparkle + 2);
}

void ClearPopup::ResetElements() {
  animRts[kConfetti]->SetActive(false);
  for (int element = kRibbon; element <= kButton; ++element) {
    // Loops left from an earlier showing would otherwise go on writing the scale that is reset
    // here.
    tween::Kill(animRts[element]);
    animRts[element]->SetLocalScale(0);
  }
  // SpreadRing fades the rings out, so their alpha has to return to 1.
  for (const Element ring : {kFirstRing, kSecondRing}) animRts[ring]->Get<Image>()->color = {1, 0.9f, 0.4f, 1};
  animRts[kTitle]->Get<Text>()->material->SetFloat("_Fade", 0);
  animRts[kStage]->SetAnchoredPosition({0, 0});
}

void ClearPopup::GrowLaurel(Element laurel, float swayDegrees) {
  tween::Scale(animRts[laurel], 1, 0.5).SetEase(Ease::OutBack).OnComplete(this, [=, this] {
    // Yoyo swings the laurel out by swayDegrees in 1 s and back in the next. The two laurels get
    // opposite signs and so sway in mirror image.
    tween::LocalRotate(animRts[laurel], {0, 0, swayDegrees}, 1, RotateMode::LocalAxisAdd)
        .SetEase(Ease::InOutSine)
        .SetLoops(kForever, Loop::Yoyo);
  });
}

void ClearPopup::SpreadRing(Element ring, double delay) {
  tween::Scale(animRts[ring], 2, 1).SetDelay(delay);
  // The fade covers the second half of the 1 s growth, so the ring vanishes just as it reaches
  // scale 2.
  tween::Fade(animRts[ring]->Get<Graphic>(), 0, 0.5).SetDelay(delay + 0.5).SetEase(Ease::InOutCubic);
}

void ClearPopup::GrowSparkles(int first) {
  for (const int sparkle : {first, first + 1}) tween::Scale(animRts[sparkle], 1, 0.6).SetEase(Ease::OutBack);
}

void ClearPopup::BreatheSparkles(int first) {
  for (const int sparkle : {first, first + 1}) {
    tween::Scale(animRts[sparkle], 0.95f, 0.35).SetEase(Ease::InOutSine).SetLoops(kForever, Loop::Yoyo);
  }
}

}  // namespace quillon
