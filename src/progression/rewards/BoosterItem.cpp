/*
 * Draws a reward cell on two faces with the same picture and label, and flies it to its target.
 * Init fills in kind, count and faces; a flight starts with TakeOff, which changes the parent, and
 * then runs Travel, shared by both flight coroutines. Travel credits the stock at the landing,
 * after which each coroutine adds its own burst, callbacks and ending. The amount credited comes
 * from the shared `GameData::Count_Dialy`, not from the cell's count.
 */
#include "progression/rewards/BoosterItem.h"

#include <optional>

#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/sound/SoundManager.h"
#include "engine/platform/Log.h"
#include "engine/render/GraphicTweens.h"
#include "engine/render/Text.h"
#include "engine/scene/Templates.h"
#include "progression/rewards/BoosterItemManager.h"

namespace quillon {
namespace {

// Kinds without a booster stock, such as coins, give nullopt, and Credit then adds nothing.
std::optional<PropType> StockOf(RewardType_In kind) {
  switch (kind) {
    using enum RewardType_In;
    case Resets:
    case Resets_Unlock:
      return PropType::Reset;
    case Undos:
    case Undos_Unlock:
      return PropType::Undo;
    case Screwdrivers:
    case Screwdrivers_Unlock:
      return PropType::Screwdriver;
    case Bombs:
    case Bombs_Unlock:
      return PropType::Bomb_Block;
    default:
      return std::nullopt;
  }
}

}  // namespace

// The numbers are positions in `sprites`, so the two must change together. Slot 0, the gift box,
// is not returned here but set directly by the gift overload of Init.
int BoosterItem::SlotOf(RewardType_In kind) {
  switch (kind) {
    using enum RewardType_In;
    case Coins:
      return 3;
    case Resets:
    case Resets_Unlock:
      return 4;
    case Undos:
    case Undos_Unlock:
      return 5;
    case Screwdrivers:
    case Screwdrivers_Unlock:
      return 6;
    case Bombs:
    case Bombs_Unlock:
      return 7;
    case Time_Start:
      return 8;
    case Bomb_Start:
      return 9;
    case Convic_Unlock:
      return 10;
    case Time_30:
      return 11;
    case Time_45:
      return 12;
    default:
      return -1;
  }
}

void BoosterItem::OnCreate() {
  if (isInit_BySelf) Init(type, count, "", false);
}

void BoosterItem::OnDisable() { BoosterItemManager::Unregister(*this); }

void BoosterItem::Init(RewardType_In kind, int amount, const std::string& strCount, bool onTop) {
  Store(kind, amount);
  ShowFace(onTop);
  SetSlot(SlotOf(kind));
  // A given text wins over the number. Without one, 200 coins read "200" and 2 bombs read "x2", 0
  // empties the label, and a negative amount leaves the old label.
  if (amount == 0 || !strCount.empty()) {
    SetLabel(strCount);
  } else if (amount > 0) {
    SetLabel((kind == RewardType_In::Coins ? "" : "x") + std::to_string(amount));
  }
}

void BoosterItem::Init(const DifGift_Data& dif_Gift) {
  // The amount 0 leaves the label empty. For several gifts only the face and picture change; type,
  // count and label keep their earlier values.
  if (dif_Gift.gifts.size() == 1) return Init(dif_Gift.gifts.front().rewardType_In, 0, "", false);
  ShowFace(false);
  SetSlot(kGiftBoxSlot);
}

void BoosterItem::Init_NoUI(RewardType_In kind, int amount) {
  Store(kind, amount);
  SetLabel("");
  Log::Debug("文字已剔除");
}

BoosterItem& BoosterItem::Copy(Node& parent) const {
  // Created beside the original, so that the local rotation and scale copied below mean the same
  // for both. The move to the new parent therefore comes last.
  auto& copy = Instantiate<BoosterItem>(kTemplate, *node().Parent());
  copy.Init(type, count, countText->text, false);
  copy.node().SetPosition(node().Position());
  copy.node().SetLocalRotation(node().LocalRotation());
  copy.node().SetLocalScale(node().LocalScale());
  copy.node().SetParent(parent);
  return copy;
}

void BoosterItem::Store(RewardType_In kind, int amount) {
  if (!isPartSys) particleSystem->SetActive(false);
  type = kind;
  count = amount;
}

void BoosterItem::ShowFace(bool world) {
  Icon_Icon->node().SetActive(world);
  countText->node().SetActive(world);
  Icon_copy_Icon->node().SetActive(!world);
  countText_copy->node().SetActive(!world);
  // An earlier landing has faded the world face.
  Icon_Icon->color.a = countText->color.a = 1;
}

void BoosterItem::SetSlot(int slot) {
  // A slot of -1 keeps the current picture on both faces.
  if (slot >= 0) Icon_copy_Icon->sprite = Icon_Icon->sprite = sprites.at(slot);
}

void BoosterItem::SetLabel(const std::string& label) { countText_copy->text = countText->text = label; }

void BoosterItem::OnBeforeAchievement() {
  if (isNeed_Resiger) BoosterItemManager::Register(*this);
  ShowFace(true);
  // Must follow ShowFace, which turns the label on. A single reward flies without a number.
  countText->node().SetActive(count != 1);
}

void BoosterItem::OnAfterAchievement() {
  if (isNeed_Resiger) BoosterItemManager::Instance()->DestoryItem(*this);
}

void BoosterItem::TakeOff(Node& parent) {
  OnBeforeAchievement();
  // It swells to a multiple of its own size, not of what a popup that is still growing around it makes of it.
  restScale_ = node().LocalScale();
  node().SetParent(parent);
}

void BoosterItem::OnAchievementBoostersAdd(Ref<Node> tarTrs, BoosterFlight flight) {
  TakeOff(*flight.myParent);
  Start(FlyToObject(std::move(tarTrs), std::move(flight)));
}

void BoosterItem::OnAchievementBoostersAdd(Vec3 tarPos, BoosterFlight flight) {
  TakeOff(*flight.myParent);
  // A count of 3 with a `nux` of 2 reads "x6". TakeOff has hidden the label of a count of 1, so it
  // is turned on again here to show "x2".
  if (flight.nux != 1) {
    countText->text = "x" + std::to_string(flight.nux * count);
    countText->node().SetActive(true);
  }
  Start(FlyToPosition(tarPos, std::move(flight)));
}

void BoosterItem::OnAchievementBoostersAdd_NoBack(Vec3 tarPos, Ref<Node> myParent, float timeShow, float scaleMulp) {
  OnAchievementBoostersAdd(tarPos, {.myParent = std::move(myParent), .timeShow = timeShow, .scaleMulp = scaleMulp});
}

void BoosterItem::OnAchievementBoostersFade(Ref<Node> myParent, Clip soundKey, const Action& callback_after) {
  TakeOff(*myParent);
  SoundManager::Instance()->PlayOneShot(soundKey);
  // Runs before the shrinking starts. The callback may close the screen the cell came from,
  // because TakeOff has already moved the cell out of it.
  callback_after();
  tween::Scale(node(), 0, 0.2).SetEase(Ease::InQuint).OnComplete(this, [this] { OnAfterAchievement(); });
}

Task BoosterItem::FlyToObject(Ref<Node> target, BoosterFlight flight) {
  const double time = flight.timeShow;
  // The target's position is read once, at take-off. If the target moves meanwhile, the cell still
  // lands at the old place, but the burst appears at the new one.
  co_await Travel(target->Position(), flight);
  const Ref<Node> burst = Burst(*target->Parent(), target->Position());
  flight.callback_reach();

  // The bounce is timed here and not by the target's tweens, which its own screen may stop at any moment.
  if (flight.isTar_DoLoop) {
    // Brackets the bounce with a false and a true event. With a `timeShow` of 1 the cell lands at
    // 1.5 s, `callback_after` runs at 2 s, and the cell is hidden at 2.5 s.
    EventManager::TriggerEvent("PlayBtnAnim", false);
    tween::Scale(target, 1.25f, 0.25 * time);
    co_await Seconds(0.25 * time);
    tween::Scale(target, 0.95f, 0.25 * time);
    co_await Seconds(0.25 * time);
    EventManager::TriggerEvent("PlayBtnAnim", true);
    flight.callback_after();
    co_await Seconds(0.5 * time);
  } else {
    // This second is fixed and does not scale with `timeShow`, unlike the wait after the callback.
    co_await Seconds(1);
    flight.callback_after();
    co_await Seconds(time);
  }

  // The burst hangs under the target's parent and may have gone with it during the waits.
  if (burst) burst->Destroy();
  Log::Debug("获取奖励成功");
  OnAfterAchievement();
  node().SetActive(false);
}

Task BoosterItem::FlyToPosition(Vec3 target, BoosterFlight flight) {
  co_await Travel(target, flight);
  const Ref<Node> burst = Burst(*flight.myParent, target);
  burst->name = "Here=========";
  flight.callback_reach();
  // Also fixed: a slower or faster flight leaves the burst on screen just as long.
  co_await Seconds(2);

  if (burst) burst->Destroy();
  flight.callback_after();
  OnAfterAchievement();
  flight.isNoKill ? node().SetActive(false) : node().Destroy();
}

// Takes its own copy of the flight, as both callers still need theirs for the callbacks after the
// landing.
Task BoosterItem::Travel(Vec3 destination, BoosterFlight flight) {
  const double time = flight.timeShow;
  if (GameData::Count_Dialy == 1) countText->node().SetActive(false);
  tween::Kill(node());
  // The swell takes 0.4 of the time and is over before the cell sets off at 0.8.
  tween::Scale(node(), restScale_ * flight.scaleMulp, 0.4 * time);
  if (flight.isLight) {
    Light->SetActive(true);
    tween::LocalRotate(Light, {0, 0, 3600}, 60, RotateMode::LocalAxisAdd);
  }
  co_await Seconds(0.16 * time);

  flight.callback_hide();
  co_await Seconds(0.64 * time);

  flight.callback_hide_time2();
  tween::Move(node(), destination, 0.7 * time).SetEase(Ease::InBack);
  co_await Seconds(0.7 * time);

  // Credit reads the shared count, so it must come before the reset. After the reset, another cell
  // that lands adds 0 until the count is set again.
  Credit();
  GameData::Count_Dialy = 0;
  Light->SetActive(false);
  tween::Fade(countText, 0, 0.1 * time);
  tween::Fade(Icon_Icon, 0, 0.1 * time);
  SoundManager::Instance()->PlayOneShot(flight.soundKey);
}

void BoosterItem::Credit() const {
  // Needs both a kind with a stock and the cell's own flag, which is off by default, so a cell
  // flown only for show changes no stock.
  if (const auto stock = StockOf(type); stock && isNeed_BoosterCount) GameData::AddStock(*stock, GameData::Count_Dialy);
}

Node& BoosterItem::Burst(Node& parent, Vec3 position) const {
  Node& burst = Instantiate(boosterPs, parent);
  // Position and rotation are set in world terms after parenting, so the burst sits on the landing
  // point and upright even under a moved or turned parent.
  burst.SetPosition(position);
  burst.SetRotation(kNoRotation);
  return burst;
}

}  // namespace quillon
