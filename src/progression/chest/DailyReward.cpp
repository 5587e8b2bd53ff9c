/*
 * Runs the chest overlay from the draw to the fade-out. Show draws and credits the rewards, then
 * PlayOpening plays the timed stages as one task, with input closed until the counts are visible.
 * From there the player either continues, which leads to GetReward and Hide, or claims, in which
 * case the "RewardFinish" event credits the same rewards again before taking that path.
 * ShareClass::CloseInput is the shared switch that keeps clicks out of the animations.
 */
#include "progression/chest/DailyReward.h"

#include <vector>

#include <fmt/core.h>

#include "core/Device.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/ShareClass.h"
#include "core/ads/AdManager.h"
#include "core/app/InvokeManager.h"
#include "core/startup/ShaderUI.h"
#include "core/util/GUIBezierPathTool.h"
#include "core/util/ScriptExpand.h"
#include "engine/render/GraphicTweens.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Text.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Button.h"
#include "progression/rewards/DoubledCount.h"

namespace quillon {
namespace {

// reward_[1] and reward_[2] index both this table and `sprites`, so the two must keep the same
// order.
constexpr PropType kBoosters[] = {PropType::Undo, PropType::Time, PropType::Screwdriver, PropType::Bomb_Block};
/// Where the chest opens, and so where its lid and the icons start.
constexpr Vec2 kZero{0, 300};
constexpr Color kClearBlack{0, 0, 0, 0};
constexpr Color kCountColor{1, 0.929f, 0.584f, 1};

Tween Fly(Node& node, const std::vector<Vec3>& through, double seconds) {
  return tween::Path(node, GUIBezierPathTool::bezierPathForPoints(through, 10), seconds);
}

// Starts from zero alpha because an earlier showing may have left the image inactive or at another
// alpha.
Tween Appear(Image& image, double seconds) {
  image.node().SetActive(true);
  image.color.a = 0;
  return tween::Fade(image, 1, seconds);
}

}  // namespace

void DailyReward::OnCreate() {
  // Glow and BurstOpen change the light's material, so the overlay works on its own copy and not
  // on the shared one.
  boxLight->material = ShaderUI::HDR->Copy();
  boxRing->material = ShaderUI::HDR->Copy();
}

void DailyReward::OnEnable() { EventManager::StartListening("RewardFinish", this, &DailyReward::OnRewardFinish); }

void DailyReward::OnDisable() { EventManager::StopListening("RewardFinish", this, &DailyReward::OnRewardFinish); }

// The credit comes before the animation, so leaving halfway costs the player nothing. Tasks of an
// earlier showing are stopped before the new one starts, or two openings would drive the same
// nodes.
void DailyReward::Show(Vec3 pos) {
  node().SetActive(true);
  root->SetPosition(pos);
  DrawRewards();
  Credit();
  StopAllTasks();
  Start(PlayOpening());
}

void DailyReward::DrawRewards() {
  Random& random = device::Rng();
  // Range leaves out 21, so this gives 60 to 100 coins in steps of 5.
  reward_[0] = 5 * random.Range(12, 21);
  // The repeats are weights: kinds 0 to 3 have 4, 3, 2 and 1 chances in 10. Once a kind is drawn,
  // all its copies go, so the second booster differs. If 0 comes first, six entries remain and
  // kind 1 has 3 chances in 6.
  std::vector<int> kinds{0, 0, 0, 0, 1, 1, 1, 2, 2, 3};
  for (const int i : {1, 2}) {
    reward_[i] = kinds[random.Range(0, static_cast<int>(kinds.size()))];
    std::erase(kinds, reward_[i]);
  }
}

void DailyReward::Credit() const {
  GameData::SetCoin(GameData::Coin() + reward_[0]);
  for (const int i : {1, 2}) GameData::AddStock(kBoosters[reward_[i]], 1);
}

// Undoes what an earlier showing left behind, such as the faded canvas group, the turned lid and
// the inactive lights and texts.
void DailyReward::ResetStage() {
  canvasGroup->alpha = 1;
  blackMask->node().SetActive(true);
  blackMask->color = kClearBlack;
  for (int i = 0; i < kRewardCount; ++i) {
    // The first slot keeps its sprite, because reward_[0] is an amount of coins and not an index.
    if (i > 0) icons[i]->sprite = sprites[reward_[i]];
    icons[i]->node().Scaled(0).SetPosition(WorldPoint(kZero));
    countText[i]->text = fmt::format("X{}", AmountOf(i));
    countText[i]->color = kClearBlack;
    countText[i]->node().SetActive(true);
    // The lights turn in an endless loop, which has to be killed before a new one is started on
    // the same node.
    tween::Kill(lights[i]);
    lights[i]->SetActive(false);
    iconPs[i]->SetActive(true);
  }
  root->SetLocalScale(0.75f);
  cap->node().Turned(0).SetLocalPosition(Vec3(0));
  cap->color = kWhite;
  for (const auto& button : {claimBtn, continueBtn}) {
    // The claim button's pulse also loops forever and would keep overwriting the zero scale.
    tween::Kill(button->node());
    button->node().SetLocalScale(0);
  }
  for (const auto& effect : {boxRing, boxLight, maskLight}) effect->node().SetActive(false);
  boxRing->node().SetLocalScale(1);
}

Task DailyReward::PlayOpening() {
  // Input stays closed for the sum of the waits below, 0.25 + 0.75 + 0.4 + 0.75 + 1 + 0.5 = 3.65
  // seconds. The back key works from then on, 2 seconds before the continue button starts to grow.
  ShareClass::CloseInput = true;
  ResetStage();
  tween::Fade(blackMask, 0.7f, 0.5);
  co_await Seconds(0.25);

  tween::LocalMove(root, Vec3(kZero, 0), 0.75).SetEase(Ease::InQuad);
  tween::Scale(root, 1, 0.75);
  co_await Seconds(0.75);

  Glow();
  co_await Seconds(0.4);

  BurstOpen();
  co_await Seconds(0.75);

  for (int i = 0; i < kRewardCount; ++i) {
    Node& icon = icons[i]->node();
    // Departures are 0.3 seconds apart, so the third icon leaves at 0.6 and lands at 1.3, shortly
    // after the counts have begun to appear.
    Fly(icon, {WorldPoint(kZero), midPos[i]->Position(), endPos[i]->Position()}, 0.7).SetEase(curve).SetDelay(0.3 * i);
    tween::Scale(icon, 1, 0.7).SetDelay(0.3 * i);
  }
  co_await Seconds(1);

  for (int i = 0; i < kRewardCount; ++i) {
    tween::Tint(countText[i], kCountColor, 0.5);
    lights[i]->SetActive(true);
    tween::LocalRotate(lights[i], {0, 0, 360}, 10, RotateMode::LocalAxisAdd)
        .SetEase(Ease::Linear)
        .SetLoops(kForever, Loop::Yoyo);
  }
  co_await Seconds(0.5);

  ShareClass::CloseInput = false;
  tween::Scale(claimBtn->node(), 1, 0.3);
  co_await Seconds(0.3);

  // Starts after the button has finished growing, so that two tweens do not compete for its scale.
  tween::Scale(claimBtn->node(), 0.925f, 0.7).SetLoops(kForever, Loop::Yoyo);
  co_await Seconds(1.7);

  tween::Scale(continueBtn->node(), 1, 0.3);
}

void DailyReward::Glow() {
  Appear(*boxRing, 0.5);
  Appear(*maskLight, 0.4).SetEase(Ease::InSine);
  // The material copy outlives a showing, so its colour is set afresh before the light appears.
  boxLight->material->SetColor("_Color", kWhite);
  Appear(*boxLight, 0.4);
}

void DailyReward::BurstOpen() {
  tween::AnchoredY(root, 400, 1).SetEase(boxCurve);

  tween::LocalRotate(cap->node(), {0, 0, -90}, 1);
  Fly(cap->node(), {WorldPoint(kZero), WorldPoint({200, 600}), WorldPoint({400, 450})}, 1.25).SetEase(capCurve);
  tween::Fade(cap, 0, 1);

  tween::Fade(maskLight, 0, 0.3);
  // Runs one after the other: a flash of 0.15 seconds, 0.5 seconds of dimming, then a fade of 2
  // seconds. The ring and the lid move alongside.
  Sequence(this)
      .Append(ScriptExpand::DoIntensity(boxLight->material, 2, 0.15))
      .Append(ScriptExpand::DoIntensity(boxLight->material, 0, 0.5))
      .Append(tween::Fade(boxLight, 0, 2));
  tween::Scale(boxRing->node(), 1.75f, 0.75).SetEase(Ease::OutQuint);
  tween::Fade(boxRing, 0, 1.25).SetEase(Ease::OutCubic);
  ps->Play();
}

void DailyReward::OnClaimClick() {
  // Pays nothing by itself; the second credit waits for OnRewardFinish.
  if (!ShareClass::CloseInput) AdManager::Instance()->OnAdBtnClick(RewardType::DailyGoalReward);
}

void DailyReward::OnContinueClick() {
  if (!ShareClass::CloseInput) GetReward();
}

void DailyReward::OnRewardFinish() {
  // The event carries no reward type, so a reward asked for elsewhere has to be filtered out here.
  if (AdManager::rewardType != RewardType::DailyGoalReward) return;
  Credit();
  // Keeps a click on continue from starting GetReward a second time while the counts are doubling.
  // The 1.2 seconds below leave time for that animation.
  ShareClass::CloseInput = true;
  for (int i = 0; i < kRewardCount; ++i) Start(ShowDoubledCount(countText[i], AmountOf(i)));
  InvokeManager::Add(this, &DailyReward::GetReward, 1.2);
}

void DailyReward::GetReward() {
  ShareClass::CloseInput = true;
  for (int i = 0; i < kRewardCount; ++i) {
    tween::Kill(lights[i]);
    lights[i]->SetActive(false);
    countText[i]->node().SetActive(false);
    iconPs[i]->SetActive(false);
    tween::Move(icons[i]->node(), overPos[i]->Position(), 0.3);
    tween::Scale(icons[i]->node(), 0, 0.3);
  }
  // Slightly longer than the 0.3 seconds in which the icons leave, so the fade starts once they
  // are gone.
  After(0.35, [this] { Hide(); });
}

void DailyReward::Hide() {
  tween::Fade(canvasGroup, 0, 0.3);
  // The node is switched off and input reopened when the mask's fade ends, not when it begins, so
  // nothing behind can be clicked during the fade.
  tween::Fade(blackMask, 0, 0.3).OnComplete(this, [this] {
    node().SetActive(false);
    ShareClass::CloseInput = false;
  });
}

}  // namespace quillon
