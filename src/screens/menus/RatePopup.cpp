/*
 * Runs the rating prompt from the decision to ask until the answer. Open tests whether to show it;
 * each showing clears the choice and plays an intro, and isEndAnim_ keeps the star, rate and
 * decline handlers idle until that ends. A confirmed rating is stored and reported, and a full
 * five goes on to the store. Once hidden, the popup may hand over to the sign-in.
 */
#include "screens/menus/RatePopup.h"

#include "core/GameData.h"
#include "core/analytics/ReportManager.h"
#include "core/app/ApplicationManager.h"
#include "core/popup/PopupManager.h"
#include "engine/render/Image.h"
#include "progression/signin/SigninPopup.h"
#include "screens/menus/GUIRotateSeqenceAnimation.h"

namespace quillon {
namespace {

constexpr int kChances = 3;
constexpr int kNoStar = -1;
/// The shown level at which the sign-in is first offered, behind this prompt.
constexpr int kSigninDebutLevel = 4;

}  // namespace

bool RatePopup::Open() {
  // Counts before either test, so a call that shows nothing is counted too.
  GameData::RateAdd();
  if (GameData::IsRate() > kChances || !isNeedContinue) return false;
  isNeedContinue = false;
  PopupManager::Instance()->Show(PopupType::Rate);
  return true;
}

void RatePopup::OnPopupShow() {
  Choose(kNoStar);
  Start(PlayIntro());
}

Task RatePopup::PlayIntro() {
  constexpr double kLanding = 0.12, kSquash = 0.75 * kLanding;
  isEndAnim_ = false;
  StarObject_2->SetActive(true);

  // The stars land one after the other, each as the one before it is squashed flat.
  for (int i = 0; i < kStarCount; ++i) {
    Node& star = star_cav[i]->node();
    star.SetLocalScale(1.5f);
    star_cav[i]->alpha = star_emtpy_cav[i]->alpha = 0;
    tween::Fade(star_cav[i], 1, kLanding).SetDelay(i * kSquash);
    Sequence(&star)
        .AppendInterval(i * kSquash)
        .Append(tween::Scale(star, 0.75f, kSquash))
        .Append(tween::Scale(star, 1, kLanding - kSquash));
  }
  // The last star starts at 4 * 0.09 = 0.36 s and takes 0.12 s, so this waits 0.48 s.
  co_await Seconds((kStarCount - 1) * kSquash + kLanding);

  for (const Ref<CanvasGroup>& group : star_cav) {
    Node& star = group->node();
    Sequence(&star)
        .Append(tween::Scale(star, 0.75f, 0.1))
        .Append(tween::Scale(star, 1.25f, 0.2))
        .Append(tween::Scale(star, 0.75f, 0.2))
        .Append(tween::Scale(star, 1, 0.1));
  }
  co_await Seconds(0.6);

  for (int i = 0; i < kStarCount; ++i) {
    tween::Fade(star_cav[i], 0, 0.2);
    tween::Fade(star_emtpy_cav[i], 1, 0.2);
  }
  co_await Seconds(0.2);
  StarObject_2->SetActive(false);
  isEndAnim_ = true;
}

void RatePopup::OnStarBtnClick(int index) {
  if (isEndAnim_) Choose(index);
}

void RatePopup::Choose(int index) {
  rateIndex_ = index;
  for (int i = 0; i < kStarCount; ++i) {
    // An index of 2 fills the first three stars; kNoStar, being -1, fills none.
    stars[i]->sprite = starSprite[i <= index ? 0 : 1];
    stars[i]->SetNativeSize();
  }
}

void RatePopup::OnRateBtnClick() {
  if (!isEndAnim_) return;
  // A tap without a choice is not reported; it shakes the stars and leaves the popup open.
  if (rateIndex_ == kNoStar) return Shake();
  const int count = rateIndex_ + 1;
  GameData::RateComplete();
  ReportManager::ReportEvent(AnalyticsEventType::Rating, true, count);
  ForceHide();
  if (count == kStarCount) ApplicationManager::JumpToGoogle();
}

void RatePopup::Shake() {
  // The last shaker stands for all five, since SetShaking switches them together. A second tap
  // within the half second starts no second timer.
  if (starRSA.back()->IsEnabled()) return;
  SetShaking(true);
  After(0.5, [this] { SetShaking(false); });
}

void RatePopup::SetShaking(bool shaking) {
  for (const auto& shake : starRSA) shake->SetEnabled(shaking);
}

void RatePopup::OnDeclineClick() {
  if (!isEndAnim_) return;
  ReportManager::ReportEvent(AnalyticsEventType::Rating, false, kNoStar);
  ForceHide();
}

void RatePopup::AfterPopupHide() {
  if (GameData::Level_Show() == kSigninDebutLevel) SigninPopup::Open();
}

}  // namespace quillon
