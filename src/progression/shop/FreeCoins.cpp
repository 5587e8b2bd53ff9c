/*
 * Offers coins for a video and counts down to the next one. The wait is checked before the video
 * and again before paying.
 */
#include "progression/shop/FreeCoins.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/GameData.h"
#include "core/ads/AdManager.h"
#include "engine/render/Text.h"

namespace quillon {

int FreeCoins::GetCD() { return std::max(CD - GameData::Get_FreeCoinsAds_Distance(), 0); }

void FreeCoins::Request() {
  if (GetCD() == 0) AdManager::Instance()->OnAdBtnClick(RewardType::GetFreeCoin);
}

bool FreeCoins::Collect() {
  if (AdManager::rewardType != RewardType::GetFreeCoin || GetCD() > 0) return false;
  GameData::Reset_FreeCoinsAds_Cd();
  GameData::SetCoin(GameData::Coin() + kAmount);
  return true;
}

void FreeCoins::Show_CD() {
  const int left = GetCD();
  // Rewrites the label only when the second changes; -1 is never a real wait, so the first call
  // gets through.
  if (std::exchange(shown_, left) == left) return;
  FreeCoin_Btn->SetActive(left == 0);
  FreeCoin_CD->node().Parent()->SetActive(left > 0);
  // 5400 seconds read "2 Hours", 3599 read "59:59".
  FreeCoin_CD->text =
      left >= 3600 ? fmt::format("{} Hours", left / 3600 + 1) : fmt::format("{:02}:{:02}", left / 60, left % 60);
}

}  // namespace quillon
