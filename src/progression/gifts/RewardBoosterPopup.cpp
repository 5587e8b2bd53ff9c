/*
 * Pays out the gifts in `myGifts` and sends their cells to the home screen. The static fields must
 * be filled before the popup shows. The go button, a finished video and closing the popup all lead
 * to Collect, where the first call decides the multiplier and later ones do nothing.
 */
#include "progression/gifts/RewardBoosterPopup.h"

#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/ads/AdManager.h"
#include "core/util/ScriptExpand.h"
#include "engine/platform/Log.h"
#include "progression/rewards/BoosterItem.h"
#include "progression/rewards/Grant.h"

namespace quillon {
namespace {

constexpr int kValueOfFlyingCoin = 200;

}  // namespace

void RewardBoosterPopup::OnPopupShow() {
  // Surplus stands are destroyed before the resize drops the references through which they are
  // reached.
  for (std::size_t i = myGifts.size(); i < boosterItems.size(); ++i) boosterItems[i]->node().Parent()->Destroy();
  boosterItems.resize(std::min(boosterItems.size(), myGifts.size()));

  std::vector<Ref<Node>> prizes;
  for (std::size_t i = 0; i < boosterItems.size(); ++i) {
    BoosterItem& cell = *boosterItems[i];
    cell.Init(myGifts[i].rewardType_In, myGifts[i].Count, "", true);
    // Centres the row on 0: three cells stand at -1, 0 and 1 pitches, two at -0.5 and 0.5.
    cell.node().Parent()->At((i - (boosterItems.size() - 1) / 2.0f) * standPitch, 0);
    prizes.emplace_back(cell.node());
  }
  Start(Present(prizes, 0.05, Btn_Ads));
}

void RewardBoosterPopup::OnClaimClick() {
  if (!isGetAll_) AdManager::Instance()->OnAdBtnClick(RewardType::LevelRewardDouble);
}

void RewardBoosterPopup::OnRewardFinish() {
  // The finished video may have been for another reward, so its type is checked first.
  if (AdManager::rewardType == RewardType::LevelRewardDouble) Collect(2);
}

float RewardBoosterPopup::BeforePopupHide() {
  Collect(1);
  return 0;
}

void RewardBoosterPopup::Collect(int multiplier) {
  // Sets the flag and tests its old value in one step, so that closing after a doubled payout does
  // not pay again.
  if (std::exchange(isGetAll_, true)) return;
  // Paid and marked as taken in one tick, before anything flies: a restart finds both or neither.
  if (multiplier > 1) Log::Debug("获得奖励：");
  for (const Gift& gift : myGifts) Grant(gift, multiplier);
  GameData::MarkLevelGiftTaken();
  SendOffCells(multiplier);
}

void RewardBoosterPopup::SendOffCells(int multiplier) {
  Node& target = *playBtn_Home;
  const Action calm = multiplier == 1 ? Calm(target) : Action();
  const Action beckon = multiplier == 1 ? Beckon(target) : Action();
  const Action close(this, [this] { ForceHide(); });

  bool anyFlew = false;
  for (const Ref<BoosterItem>& cell : boosterItems) {
    if (cell->type == RewardType_In::Coins) {
      // A cell of 400 coins, doubled, announces 800 and sends 800 / 200 = 4 flying coins. The
      // division drops any remainder.
      const int coin = cell->count * multiplier;
      // Read before the fade, which moves the cell to another parent and runs `close` at once.
      const Vec3 start = cell->node().Position();
      cell->OnAchievementBoostersFade(*target.Parent(), "pick up", close);
      EventManager::TriggerEvent(
          "FlyCoinAnim",
          Payload{{"coin", coin}, {"count", coin / kValueOfFlyingCoin}, {"start", start}, {"hide", 0.5f}});
    } else {
      anyFlew = true;
      // The cell moves under the target's parent before `close` hides the popup, 0.8 s into the
      // flight. The label shows the multiplied count.
      cell->OnAchievementBoostersAdd(target.Position(), {.myParent = target.Parent(),
                                                         .soundKey = "pick up",
                                                         .nux = multiplier,
                                                         .timeShow = 1,
                                                         .scaleMulp = 1.05f,
                                                         .callback_hide = calm,
                                                         .callback_hide_time2 = close,
                                                         .callback_after = beckon});
    }
  }
  // Coin cells do not carry `calm` and `beckon`, so a gift without boosters runs them here.
  if (anyFlew) return;
  calm();
  beckon();
}

}  // namespace quillon
