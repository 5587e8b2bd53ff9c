/*
 * Lays out the twelve map nodes around the current level and, when that level's gift is due, plays
 * the step from the previous node to the current one and hands the gift out. Init has to run
 * first: it stores the due gift in difGift_Data_, which Unlock and the hand-outs read later.
 * Unlock is one timed sequence that ends in Get_Reward or, with nothing to give, in marking the
 * gift as taken. As long as the gift is due, OnFrame keeps the scroller disabled.
 */
#include "screens/home/LevelScrollController.h"

#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/ShareClass.h"
#include "core/popup/PopupManager.h"
#include "core/util/ScriptExpand.h"
#include "engine/platform/Log.h"
#include "engine/ui/ScrollRect.h"
#include "progression/gifts/RewardBoosterPopup.h"
#include "progression/gifts/RewardSkinPopup.h"
#include "screens/home/Home.h"
#include "screens/home/LevelItemController.h"
#include "screens/home/LevelTraskController.h"
#include "screens/level/CorVic.h"

namespace quillon {
namespace {

constexpr int kFirstHiddenLevel = 1700;
// Compared with GameData::Level(), whereas the limit above is compared with numbers counted from
// Level_Show().
constexpr int kLastStageWithGift = 3397;
/// Far more than any level pays for; it keeps a damaged save from asking for millions.
constexpr int kMostFlyingCoins = 200;
constexpr double kPauseBeforePopupGift = 0.3;

}  // namespace

void LevelScrollController::Init() {
  if (GameData::Levels_Hard.empty()) GameData::Levels_Hard = {2, 4, 5, 11, 15};
  const int current = GameData::Level_Show();
  for (int i = 0; i < kNodeCount; ++i) {
    // Numbers fall from top to bottom: with current at 10, node 0 gets level 19, node 9 gets 10
    // and node 11 gets 8.
    const int level = current + kCurrent - i;
    if (level >= kFirstHiddenLevel) {
      ItemContr[i]->NoInit();
      TraskContr[i]->NoInit();
    } else {
      ItemContr[i]->Init(level, ShareClass::GiftOf(level));
      TraskContr[i]->Init(level, 2 * level == GameLevelMax / 2);
    }
  }

  const bool pending = GameData::IsLevelGiftDue();
  // Stays null when no gift is due, and isHaveReward() then answers false for the rest of this
  // layout.
  difGift_Data_ = pending ? ShareClass::GiftOf(current) : nullptr;
  if (difGift_Data_) Log::Debug("difGift_Data{}{}", current, GameData::Level_Reward());
  // With a gift due the map starts at its lower end, one node short of rest, so that Unlock can
  // scroll up to the current level.
  myScroller->SetVerticalNormalizedPosition(pending ? 0 : RestPosition());
  ItemContr[kPrevious]->InitWonData(pending);
  // The loop has switched this piece's walked part off, since the current level is not below
  // itself. This call turns it on again, so it must come after the loop.
  TraskContr[kCurrent]->Init_LockAndWon_Data(pending);
  Current().Init_Lock_Data(pending);
}

// The player must not drag the node out of sight while its gift is on the way.
void LevelScrollController::OnFrame() { myScroller->SetEnabled(!GameData::IsLevelGiftDue()); }

// One node's height as a share of the scrollable height: a pitch of 200 in 1600 gives 0.125. The
// cap at 1 holds when less than one pitch can be scrolled.
float LevelScrollController::RestPosition() const { return std::min(1.0f, nodePitch / myScroller->ScrollableSize().y); }

// A beat is a quarter of the time given to Unlock_Level. The pauses add up to 3.5 beats, plus 1 s
// if there are coins to bank: a showTime of 2 gives beats of 0.5 s and 1.75 s or 2.75 s in all.
Task LevelScrollController::Unlock(float beat) {
  Log::Debug("showTime:{}", beat);
  ItemContr[kPrevious]->WonLevel(beat);
  co_await Seconds(beat);

  if (GameData::Coin_In_Game() > 0) {
    BankLevelCoins();
    co_await Seconds(1);
  }

  TraskContr[kCurrent]->UnlockLevel(beat);
  tween::To(
      myScroller.Get(), [this] { return myScroller->VerticalNormalizedPosition(); },
      [this](float position) { myScroller->SetVerticalNormalizedPosition(position); }, RestPosition(), beat)
      .SetEase(Ease::Linear);
  co_await Seconds(beat);

  Current().UnlockLevel(1.5f * beat);
  co_await Seconds(1.5f * beat);

  // Without a hand-out the gift is still marked as taken; if it stayed due, OnFrame would keep the
  // scroller disabled.
  const bool handsOut = isHaveReward() && GameData::Level() <= kLastStageWithGift;
  handsOut ? Get_Reward() : GameData::MarkLevelGiftTaken();
}

void LevelScrollController::BankLevelCoins() {
  const int coin = GameData::BankWonCoins();
  const Vec3 start = ItemContr[kPrevious]->node().Position();
  // 100 coins fly as 22 pieces, and from 990 coins on the count stays at 200. The event still
  // carries the full amount in "coin".
  const int count = std::min(coin / 5 + 2, kMostFlyingCoins);
  EventManager::TriggerEvent("FlyCoinAnim", Payload{{"coin", coin}, {"count", count}, {"start", start}});
}

void LevelScrollController::Get_Reward() {
  if (!difGift_Data_) return;
  switch (difGift_Data_->rewardType_Out) {
    case RewardType_Out::Unlock:
      GiveBooster();
      break;
    case RewardType_Out::Unlock_Convic:
      GiveWinStreak();
      break;
    case RewardType_Out::Gift_Booster:
      Start(OpenBox());
      break;
    case RewardType_Out::Skin:
      Start(PresentSkin(true));
      break;
    case RewardType_Out::Gift_Skin:
      // No skin is on offer, so there is no popup that could close the gift, and it is marked as
      // taken here.
      if (!Home::levelGift_SkinItem) return GameData::MarkLevelGiftTaken();
      Start(PresentSkin(false));
      break;
  }
}

void LevelScrollController::GiveBooster() {
  // The gift is marked as taken in the second callback, when the booster reaches the play button,
  // not when the flight starts.
  Current().GetWard_One(*playBtn, {this, [this] { tween::Kill(playBtn); }}, {this, GameData::MarkLevelGiftTaken});
}

void LevelScrollController::GiveWinStreak() {
  const Action fillStreak(this, [] {
    // Set before the popup opens, because ConvicDetailPopup reads the streak as it shows; 3 fills
    // its bar.
    GameData::SetConseVic_Count(3);
    GameData::MarkLevelGiftTaken();
    PopupManager::Instance()->Show(PopupType::ConvicDetail);
  });
  const Action showButton(this, [this] {
    convicBtn->node().SetActive(true);
    // Init lights as many marks as the streak has at that moment, so it belongs in the later
    // callback, after fillStreak has set the streak to 3.
    convicBtn->Init();
  });
  Current().GetWard_Corvic(convicBtn->node(), fillStreak, showButton);
}

Task LevelScrollController::OpenBox() {
  co_await Seconds(kPauseBeforePopupGift);
  const Action openPopup(this, [this] {
    // The popup takes its inputs from static fields, so they must be in place before Show.
    RewardBoosterPopup::playBtn_Home = playBtn;
    RewardBoosterPopup::myGifts = difGift_Data_->gifts;
    RewardBoosterPopup::myType = RewardBoosterPopup::MyType::ByLevel;
    PopupManager::Instance()->Show(PopupType::RewardBooster);
  });
  Current().GetWard_GiftBooster(openPopup);
}

// `outright` is true for a Skin gift and false for a Gift_Skin one; the popup receives it as
// isUse.
Task LevelScrollController::PresentSkin(bool outright) {
  co_await Seconds(kPauseBeforePopupGift);
  const Action openPopup(this, [this, outright] {
    Home::levelGift_SkinItem = nullptr;
    RewardSkinPopup::themeBtn_Home = themeBtn;
    RewardSkinPopup::isUse = outright;
    PopupManager::Instance()->Show(PopupType::RewardSkin);
  });
  // Even a skin given outright becomes the player's only in the popup, in the tick that marks the gift taken: a game
  // ended in between must find the gift still due, not half handed out.
  Current().GetWard_GiftSkin(openPopup);
}

}  // namespace quillon
