/*
 * Pays for a won daily stage, then shows what was paid. `Record` runs at the win, before the popup
 * is shown, and leaves the old and new star counts in static fields that both the payment and the
 * show read. Stars are numbered from 0, and those from the old count up to, but not including, the
 * new one are paid for. A finished video makes the same payment a second time, and both ways out
 * end in the scene "Calendar".
 */
#include "progression/daily/DailyClearPopup.h"

#include "core/GameData.h"
#include "core/ads/AdManager.h"
#include "core/app/InvokeManager.h"
#include "core/app/SceneManager.h"
#include "core/popup/PopupManager.h"
#include "core/startup/ShaderUI.h"
#include "core/util/ScriptExpand.h"
#include "engine/render/GraphicTweens.h"
#include "engine/render/Text.h"
#include "progression/daily/CalendarData.h"
#include "progression/gifts/DailyClearReward.h"
#include "progression/rewards/DoubledCount.h"

namespace quillon {
namespace {

constexpr int kMaxStars = CalendarData::kMaxStars;
/// What each star pays.
constexpr std::array kAmounts{1, 1, 120};
constexpr float kCellSpacing = 200;
constexpr float kCellY = -90;
/// A star glows until it lands.
constexpr Color kGlow{1.7f, 1.7f, 1.7f, 1};

}  // namespace

void DailyClearPopup::OnCreate() {
  // Each star gets its own copy, because `LandStar` dims one glow at a time and a shared material
  // would dim all three.
  for (int star = 0; star < kMaxStars; ++star) animGraphics[kStars + star]->material = ShaderUI::HDR->Copy();
}

void DailyClearPopup::Record(int stars) {
  starLevel = stars;
  // This fills `oldStarLevel`, which `GetReward` reads next; paying first would use the count left
  // by an earlier play.
  newRecord = CalendarData::Instance().LevelCompleted(starLevel, oldStarLevel);
  GetReward();
}

void DailyClearPopup::OnPopupShow() { Start(EnterAnim()); }

void DailyClearPopup::GetReward() {
  // With one star before and three now, stars 1 and 2 are new: they pay one `Time` and 120 coins,
  // but no `Undo`. A result that is no better leaves the range empty and pays nothing.
  const auto isNew = [](int star) { return oldStarLevel <= star && star < starLevel; };
  if (isNew(0)) GameData::AddStock(PropType::Undo, kAmounts[0]);
  if (isNew(1)) GameData::AddStock(PropType::Time, kAmounts[1]);
  if (isNew(2)) GameData::SetCoin(GameData::Coin() + kAmounts[2]);
}

void DailyClearPopup::OnClaimClick() { AdManager::Instance()->OnAdBtnClick(RewardType::DailyChallengeReward); }

void DailyClearPopup::OnRewardFinish() {
  // The reward type is tested first, so a reward of another kind neither pays here nor reaches
  // `BeginLeave`.
  if (AdManager::rewardType != RewardType::DailyChallengeReward || !BeginLeave()) return;
  GetReward();
  for (int star = oldStarLevel; star < starLevel; ++star)
    Start(ShowDoubledCount(rewards[star]->countText, kAmounts[star]));
  InvokeManager::Add(this, &DailyClearPopup::ReturnToCalendar, 0.6);
}

void DailyClearPopup::OnContinueClick() {
  if (BeginLeave()) ReturnToCalendar();
}

void DailyClearPopup::ReturnToCalendar() {
  PopupManager::Instance()->Hide(*this);
  SceneManager::LoadScene("Calendar");
}

// The show

Task DailyClearPopup::EnterAnim() {
  SetStartValues();
  co_await ClearPopup::EnterAnim();

  for (int star = 0; star < kMaxStars; ++star) tween::Scale(animGraphics[kSockets + star]->node(), 1, 0.2);
  // The waits also run for stars that were not earned, so the timing does not depend on the
  // result. Throws start at 0, 0.2 and 0.4 seconds and landings at 0.65, 0.85 and 1.05, each 0.1
  // before its flight of 0.75 ends.
  for (int star = 0; star < kMaxStars; ++star) {
    if (star < starLevel) ThrowStar(star);
    co_await Seconds(star < 2 ? 0.2 : 0.25);
  }
  for (int star = 0; star < kMaxStars; ++star) {
    if (star < starLevel) LandStar(star);
    co_await Seconds(star < 2 ? 0.2 : 0.1);
  }
  if (newRecord) {
    tween::Scale(animRts[kRecordMark], 1, 0.3).SetEase(Ease::OutBack);
    co_await Seconds(0.3);
  }

  tween::AnchoredY(animRts[kStage], 400, 0.5).SetEase(Ease::InCubic);
  tween::Scale(animRts[kButton], 1, 0.5).SetEase(Ease::InCubic);
  co_await Seconds(0.5);

  // The endless pulse starts once the button has finished growing, as two tweens on one scale
  // would fight.
  tween::Scale(animRts[kButton], 0.925f, 0.7).SetLoops(kForever, Loop::Yoyo);
  co_await PresentRewards();
  co_await Seconds(2);
  if (newRecord) tween::Scale(animRts[kContinue], 1, 0.3);
}

void DailyClearPopup::SetStartValues() {
  reward->SetActive(false);
  videoButton->SetActive(newRecord);
  plainButton->SetActive(!newRecord);
  rewardIconMaterial->SetFloat("_Value", -1);
  rewardTextCG->alpha = 0;
  for (const int element : {kRecordMark, kContinue}) animRts[element]->SetLocalScale(0);

  for (int star = 0; star < kMaxStars; ++star) {
    const auto place = static_cast<float>(star);
    animGraphics[kStars + star]->color.a = 0;
    animGraphics[kStars + star]->material->SetColor("_Color", kGlow);
    animGraphics[kStars + star]->node().At(250 * (place - 1), -400).Turned(10 * place - 50).Scaled(1.5f);
    animGraphics[kSockets + star]->node().Scaled(0);
    animGraphics[kFlashes + star]->color = kWhite;
    animGraphics[kFlashes + star]->node().Scaled(1.25f).Hidden();

    Node& cell = rewards[star]->node();
    // Centres the row on the stars earned: three cells stand at -200, 0 and 200, two at -100 and
    // 100, and one at 0.
    cell.At(kCellSpacing * (place - static_cast<float>(starLevel - 1) / 2), 0).Hidden().SetLocalScale({1, 1.75f, 1});
    rewards[star]->countText->text = "x" + std::to_string(kAmounts[star]);
  }
}

void DailyClearPopup::ThrowStar(int star) {
  const Ref<Graphic> picture = animGraphics[kStars + star];
  // The third component is the resting angle, not a depth, so `Vec2` leaves it out of the
  // position.
  const Vec3 place = kStarPlaces[star];
  tween::Fade(picture, 1, 0.2);
  tween::Anchored(picture->node(), Vec2(place), 0.75).SetEase(Ease::InCubic);
  tween::Scale(picture->node(), 1, 0.75).SetEase(Ease::InExpo);
  tween::LocalRotate(picture->node(), {0, 0, place.z}, 0.75).SetEase(Ease::InQuad);
}

void DailyClearPopup::LandStar(int star) {
  ScriptExpand::DoIntensity(animGraphics[kStars + star]->material, 0, 0.5);
  const Ref<Graphic> flash = animGraphics[kFlashes + star];
  flash->node().SetActive(true);
  tween::Scale(flash->node(), 2, 0.5);
  tween::Fade(flash, 0, 1);
}

Task DailyClearPopup::PresentRewards() {
  reward->SetActive(true);
  tween::Fade(rewardTextCG, 1, 0.5);
  tween::AnchoredY(rewardTextCG->node(), -50, 0.6).From();
  for (int star = 0; star < starLevel; ++star) {
    PresentCell(star);
    if (star < 2) co_await Seconds(0.05);
  }
  co_await Seconds(0.5);

  tween::MaterialFloat(rewardIconMaterial, "_Value", 1.5f, 1.5);
  co_await Seconds(0.4);
  for (const auto& cell : rewards) cell->Play();
}

void DailyClearPopup::PresentCell(int star) {
  const bool isNew = star >= oldStarLevel;
  Node& cell = rewards[star]->node();
  cell.SetActive(true);
  rewards[star]->State(isNew);
  // A new reward drops from 0 to -90 while its stretched height of 1.75 bounces back to 1; one
  // that was earned before is placed at -90 and grows from nothing.
  if (isNew) {
    tween::ScaleY(cell, 1, 0.75).SetEase(Ease::OutBounce);
    tween::AnchoredY(cell, kCellY, 0.35).SetEase(Ease::InOutSine);
  } else {
    tween::Scale(cell.At(cell.AnchoredPosition().x, kCellY).Scaled(0), 1, 0.75);
  }
}

}  // namespace quillon
