// The intro that brings a built stage to life, the start bonuses, and the display bars.

#include <algorithm>
#include <set>

#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/Prefab.h"
#include "core/ShareClass.h"
#include "core/analytics/ReportManager.h"
#include "core/popup/PopupManager.h"
#include "core/sound/SoundManager.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "play/boosters/PropBtn.h"
#include "play/control/GameManagerBase.h"
#include "play/panel/GamePanelBase.h"
#include "play/pieces/Block.h"
#include "play/pieces/Hole.h"
#include "play/pieces/Key.h"
#include "progression/rewards/BoosterItem.h"
#include "screens/level/BoosterDetailPopup.h"

namespace quillon {
namespace {

using Stage = GameManagerBase;

/// How far outside its edge of the screen a bar begins its slide.
constexpr float kBarOffscreen = 175;

// Ten seconds per count, with a negative count taken as 0, and 30 more for the booster: a count of
// 2 with the booster gives 50.
int BonusSeconds() { return 10 * std::max(Stage::ConseVic_Count, 0) + (GameData::use_Time_Start_Booster ? 30 : 0); }
// The first count earns no bomb: 3 gives 2, or 4 with the booster, while 1 alone gives 0.
int BonusBombs() { return std::max(Stage::ConseVic_Count - 1, 0) + (GameData::use_Bomb_Start_Booster ? 2 : 0); }

}  // namespace

void GamePanelBase::Init_Plain(const LevelData& levelData) {
  Stage::gameAnimShow = isInitAnim = true;
  Init_Clean(levelData);
  Init_Data(levelData);
  // The coroutine takes the list by value, so it keeps its own copy across its waits and levelData
  // may go away meanwhile.
  intro_ = Start(PlainIntro(levelData.rewardIndexs));
}

Task GamePanelBase::PlainIntro(std::vector<int> lockedHoles) {
  co_await Reveal(std::move(lockedHoles), 0.5f);
  ShowBars();
  ShowFreeBadges();
  OpenInput();
}

void GamePanelBase::Init_Anim(const LevelData& levelData, float timer_cel, Action callback) {
  if (Stage::level < ShareClass::noBoosterLevel_Max) ClearMyself(true, {kBottom}, 0);
  Stage::ReportPathNode(LevelOnce_Type::Start);
  Mask_NoClick->node().SetActive(true);
  if (Stage::IsSecondStage() && !isByResetTool) PopupManager::Instance()->ShowWithOutMask(PopupType::NewGameShow);
  intro_ = Start(LevelIntro(levelData.rewardIndexs, timer_cel, std::move(callback)));
}

// Plays in strict sequence: pieces, callback, time, bombs, then the bars or a booster offer. Input
// opens last, and nothing here waits for an offer's popup to close.
Task GamePanelBase::LevelIntro(std::vector<int> lockedHoles, float timer_cel, Action callback) {
  co_await Reveal(std::move(lockedHoles), timer_cel);
  callback();
  if (BonusSeconds() > 0) co_await GiveTimeBonus();
  // True means that the bonus was used up, not that a board was hit: a count of 1 without the
  // booster drops no bomb and still sends the event.
  if (BombStart_Tools()) EventManager::TriggerEvent("WinCheck");

  bool offered = false;
  if (!isByResetTool && !Stage::IsSecondStage()) {
    co_await Seconds(2 * timer_cel);
    ClearMyself(false, {kBottom}, 0.3f);
    offered = OfferUnlockedBooster();
  }
  Log::Debug("c??{}={}", Stage::InitTime, Engine::Current().Time());
  // With an offer, its callbacks show the bars and the one badge instead.
  if (!offered) {
    ShowBars();
    ShowFreeBadges();
  }
  Stage::Start_Boosters_Init = true;
  OpenInput();
}

// The steps scale with timer_cel. With 0.5 and three layers the waits are 0.35 s for the holes,
// three times 0.2 s for the layers, 0.21 s for screws, locks and keys, then 0.38 s for the drilled
// holes: 1.54 s in all.
Task GamePanelBase::Reveal(std::vector<int> lockedHoles, float timer_cel) {
  const float layerStep = 0.4f * timer_cel;
  for (const auto& hole : holes) hole->Init_Anim(0.7f * timer_cel);
  Log::Debug("b??{}={}", Stage::InitTime, Engine::Current().Time());
  co_await Seconds(0.7f * timer_cel);

  // Layer 0 is the top, so descending order starts at the bottom, and the set folds the boards of
  // one layer into a single step.
  std::set<int, std::greater<>> layersFromBottom;
  for (const auto& block : blocks) layersFromBottom.insert(block->layer);
  for (const int layer : layersFromBottom) {
    for (const auto& block : blocks) {
      // The board is given 1.2 steps, so its growth can still be settling when the next layer
      // starts.
      if (block->layer == layer) block->Init_Anim(1.2f * layerStep);
    }
    // With timer_cel 0 all layers start in the same tick, silently and without a wait.
    if (layerStep == 0) continue;
    SoundManager::Instance()->PlayOneShot("blockCreate");
    co_await Seconds(layerStep);
  }

  for (const auto& hole : holes) hole->SetScrew(timer_cel);
  for (const int index : lockedHoles) holes.at(index)->SetRewardLock(timer_cel);
  for (const auto& key : keys) key->Init_Anim(timer_cel);
  co_await Seconds(layerStep + 0.01);
  for (const auto& block : blocks) block->Dig_Anim(timer_cel);
  // Even in no time at all, everything needs a few ticks to reach its full size.
  co_await Seconds(std::max(0.8 * timer_cel - 0.02, 0.05));

  ShareClass::CloseInput = false;
  for (const auto& block : blocks) {
    // The collider must have its cut-outs before physics takes the board over.
    block->SetDigPath();
    block->SetRingPoly();
    Start(block->SetPhysics());
  }
  for (const auto& key : keys) key->Start(key->Listen());
}

void GamePanelBase::OpenInput() {
  // LevelIntro still reads isByResetTool after its bonuses, so the flag may be cleared only here,
  // at the end.
  isByResetTool = isInitAnim = false;
  time_HideTime = Engine::Current().Time();
  Mask_NoClick->node().SetActive(false);
}

// Start bonuses

Task GamePanelBase::GiveTimeBonus() {
  ClearMyself(false, {kTop}, 0.3f);
  const Ref<BoosterItem> cell = Instantiate<BoosterItem>(Prefab("Prefabs/Popup/Item/TimeItem"), node());
  cell->node().SetPosition({0, 0.6f * countdownTrs->Position().y, 0});
  cell->node().SetLocalScale(0);
  cell->Init(RewardType_In::Time_Start, 0, "+" + std::to_string(BonusSeconds()), false);
  tween::Scale(cell->node(), 1.2f, 0.3);
  co_await Seconds(0.3);
  // The seconds are added on arrival, not at take-off; the wait below outlasts the 0.5 s flight.
  FlyToClock(*cell, 0.5f, 1, {this, [this] { TimeStart_Tools(0.5f); }});
  co_await Seconds(1);
}

void GamePanelBase::FlyToClock(BoosterItem& cell, float seconds, float scale, Action onReach) {
  cell.OnAchievementBoostersAdd(countdownTrs, {.myParent = node(),
                                               .isTar_DoLoop = true,
                                               .soundKey = "time",
                                               .timeShow = seconds,
                                               .scaleMulp = scale,
                                               .callback_reach = std::move(onReach)});
}

void GamePanelBase::TimeStart_Tools(float timeShow) {
  // Reading and clearing the flag in one step lets the bonus count only once until the flag is set
  // again.
  if (!std::exchange(isTimeStart, false)) return;
  const int before = static_cast<int>(Stage::countDown);
  // With 120 on the clock and a bonus of 20 this makes 140.5, which the cast below passes on as
  // 140.
  Stage::countDown += static_cast<float>(BonusSeconds()) + 0.5f;
  OnTimeClick(before, static_cast<int>(Stage::countDown), timeShow);
}

bool GamePanelBase::BombStart_Tools() {
  // A refusal leaves isBombStart set; only a grant uses it up.
  if (!isBombStart || (!GameData::use_Bomb_Start_Booster && Stage::ConseVic_Count <= 0)) return false;
  isBombStart = false;
  // One board from each of as many equal slices of the list; bombs beyond one a board are dropped.
  const int boards = static_cast<int>(blocks.size());
  const int bombs = std::min(BonusBombs(), boards);
  for (int i = 0; i < bombs; ++i) {
    // Ten boards and 3 bombs give the bounds 0, 3, 6 and 10. The slices do not overlap and none is
    // empty, as bombs never exceeds boards, so no board is hit twice. The last bound equals the
    // list's size, so this relies on Range leaving out its upper end.
    Block& block = *blocks[Engine::Current().platform().Rng().Range(i * boards / bombs, (i + 1) * boards / bombs)];
    block.OnBomb_Screws(block.node().Position());
    SoundManager::Instance()->PlayOneShot("item3");
  }
  return true;
}

// A replay only shows the badge of the booster that its level gives free: the booster is the player's already.
bool GamePanelBase::OfferUnlockedBooster() {
  if (GameData::IsReplay(Stage::level)) return false;
  for (const DifGift_Data& row : ShareClass::giftsData) {
    if (row.levelShow != Stage::ShownLevel() || row.rewardType_Out != RewardType_Out::Unlock) continue;
    const RewardType_In kind = row.gifts.front().rewardType_In;
    // A kind without a case of its own lands on Booster_Reset.
    PropBtn& button = *(kind == RewardType_In::Undos_Unlock          ? Booster_Undo
                        : kind == RewardType_In::Screwdrivers_Unlock ? Booster_Screwdriver
                        : kind == RewardType_In::Bombs_Unlock        ? Booster_Bomb
                                                                     : Booster_Reset);
    // The popup gets its input through static fields, so they are filled before Show.
    BoosterDetailPopup::myType = kind;
    BoosterDetailPopup::tarTrs = button.node();
    BoosterDetailPopup::callback_reach = {&button, [&button] { button.onShowFreeGo(); }};
    BoosterDetailPopup::callback_after = {this, [this] { ShowBars(); }};
    PopupManager::Instance()->Show(PopupType::BoosterDetail);
    return true;
  }
  return false;
}

// Without its badge a free booster's button is dead, and no offer reveals it in a replayed or a daily stage.
void GamePanelBase::ShowFreeBadges() {
  for (const auto& button : {Booster_Undo, Booster_Screwdriver, Booster_Bomb}) {
    if (button) button->onShowFreeGo();
  }
}

// Bars

void GamePanelBase::ClearMyself(bool isClear, std::initializer_list<Bars> groups, float timeShow) {
  // Hiding is immediate and ignores timeShow. Showing skips bars that are already active, so a
  // repeated call does not restart their slides, and locked ones, which stay hidden.
  for (const Bars group : groups) {
    for (const auto& bar : group == kTop ? animRt_Top : group == kBottom ? animRt_Bottom : animRt_Left) {
      if (isClear) {
        tween::Kill(bar, true);  // a slide that is cut short must not become the bar's place
        bar->SetActive(false);
      } else if (!bar->IsActive() && IsUnlocked(*bar, group)) {
        bar->SetActive(true);
        SlideIn(*bar, group == kBottom ? -kBarOffscreen : kBarOffscreen, timeShow, timeShow / 5);
      }
    }
  }
}

bool GamePanelBase::IsUnlocked(const Node& bar, Bars group) const {
  if (group == kBottom) return 2 * (BoosterLockLevel() - 1) >= ShareClass::noBoosterLevel_Max;
  const bool isClock = countdownTrs && countdownTrs->IsWithin(bar);
  // Of the bars outside the bottom group, only the one that holds the clock waits for a level;
  // without a clock they may all show.
  return !isClock || Stage::ShownLevel() >= ShareClass::time_UnlockLevel;
}

void GamePanelBase::SlideIn(Node& bar, float fromY, float seconds, float delay) {
  tween::Kill(bar, true);
  const Vec2 place = bar.AnchoredPosition();
  bar.SetAnchoredPosition({place.x, fromY});
  tween::AnchoredY(bar, place.y, seconds).SetDelay(delay);
}

}  // namespace quillon
