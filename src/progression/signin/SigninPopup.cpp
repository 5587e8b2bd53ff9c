/*
 * Lays out the round from the saved day count and today's claims, and pays through `GetReward`,
 * whether by button or by video. `FollowDate` runs each frame and before each payment, so that a
 * claim counts for the current date. Rewards are saved first and flown afterwards, and the
 * flight's callback opens the input again.
 */
#include "progression/signin/SigninPopup.h"

#include "core/Device.h"
#include "core/GameData.h"
#include "core/ShareClass.h"
#include "core/ads/AdManager.h"
#include "core/language/LanguageService.h"
#include "core/popup/PopupManager.h"
#include "engine/platform/Log.h"
#include "engine/render/Text.h"
#include "progression/rewards/Grant.h"
#include "progression/signin/SigninItem.h"
#include "screens/widgets/GameTip.h"

namespace quillon {
const std::vector<Gift>& SigninPopup::RewardsOf(int day) {
  using enum RewardType_In;
  static const std::array<std::vector<Gift>, kDays> rewards{{
      {{Coins, 500}},
      {{Undos, 1}},
      {{Bombs, 1}},
      {{Coins, 800}},
      {{Screwdrivers, 1}},
      {{Resets, 1}},
      {{Coins, 2000}, {Undos, 1}, {Screwdrivers, 1}},
  }};
  return rewards.at(day);
}

bool SigninPopup::Open() {
  if (opened || GameData::IsNewDay() == GameData::kClaimsPerDay) return false;
  // Stricter than `FollowDate`, which doubles the level: with 7 days counted, level 6 is refused
  // here, while level 4 is enough there.
  if (GameData::SigninDay() % kDays == 0 && GameData::Level_Show() < GameData::SigninDay()) {
    GameTip::Send("Please complete more levels to check in");
    return false;
  }
  PopupManager::Instance()->Show(PopupType::Signin);
  return true;
}

void SigninPopup::Hide() {
  Log::Debug("恢复isHide原貌 {}", LastHideTime());
  Popup::Hide();
}

void SigninPopup::OnPopupShow() {
  opened = true;
  FollowDate();
}

void SigninPopup::FollowDate() {
  const DateTime today = device::Now().Date();
  // While the popup is not open the exchange is not reached, so the date stays unrecorded and the
  // next open call lays the calendar out.
  if (!IsOpen() || std::exchange(date_, today) == today) return;

  int claims = GameData::IsNewDay();
  // Today's first claim has already counted the day.
  index_ = (GameData::SigninDay() + (claims > 0 ? kDays - 1 : 0)) % kDays;
  const bool heldBack = index_ == 0 && 2 * GameData::Level_Show() < GameData::SigninDay();
  // Shows the finished round instead, with its last day taken; the full claim count keeps both
  // ways of claiming shut.
  if (heldBack) {
    GameTip::Send("Please complete more levels to check in(double sign day).");
    index_ = kDays - 1;
    claims = GameData::kClaimsPerDay;
  }
  note->text = heldBack ? Localized("signin_play_more") : Localized("signin_tomorrow");
  for (int day = 0; day < kDays; ++day) day < index_ ? items[day]->Received() : items[day]->Upcoming();
  // Must follow the loop, which leaves today's cell marked as upcoming.
  ShowClaims(claims);
}

void SigninPopup::ShowClaims(int claims) {
  claims_ = claims;
  receive_Claim_Btn->SetActive(claims == 0);
  receive_Double->SetActive(claims == 0);
  receive_ClaimContent_Btn->SetActive(claims == 1);
  note->node().SetActive(claims == GameData::kClaimsPerDay);
  claims < GameData::kClaimsPerDay ? items[index_]->Select() : items[index_]->Received();
}

void SigninPopup::OnSignClick() {
  FollowDate();
  if (claims_ == 0) GetReward(1);
}

void SigninPopup::OnClaimClick() { AdManager::Instance()->OnAdBtnClick(RewardType::SigninDouble); }

void SigninPopup::OnContinueClick() {
  if (!ShareClass::CloseInput) Hide();
}

void SigninPopup::OnRewardFinish() {
  if (AdManager::rewardType != RewardType::SigninDouble) return;
  // The video may have run past midnight; the claims left are then those of the new day.
  FollowDate();
  if (claims_ < GameData::kClaimsPerDay) GetReward(GameData::kClaimsPerDay - claims_);
}

void SigninPopup::GetReward(int rewardCount) {
  ShareClass::CloseInput = true;
  // Only the day's first claim moves the day count. `index_` stays as laid out, so the right
  // reward is paid below.
  if (claims_ == 0) GameData::Sigin(GameData::timeString());
  GameData::SetIsNewDay(claims_ + rewardCount);
  for (const Gift& reward : RewardsOf(index_)) Grant(reward, rewardCount);

  GameData::Count_Dialy = 0;
  ShowClaims(claims_ + rewardCount);
  items[index_]->GetWard(*rewardTarTrs, rewardCount, {this, [this] { OnRewardHandedOver(); }});
}

// Runs once for each reward that takes off, so it must bear repeats. Without any visible cell it
// would not run, and the input would stay closed.
void SigninPopup::OnRewardHandedOver() {
  if (claims_ == GameData::kClaimsPerDay) ForceHide();
  ShareClass::CloseInput = false;
}

}  // namespace quillon
