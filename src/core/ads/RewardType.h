/*
 * Names the purposes a rewarded video can be requested for; `AdManager` remembers the latest and
 * groups some of them into broader kinds for its reports.
 */
#pragma once

namespace quillon {

/// What a rewarded video is watched for.
enum class RewardType {
  Undo,
  Time,
  Screwdriver,
  Bomb_Screws,
  Bomb_Block,
  Reset,
  Bomb_Start,
  Time_Start,
  FreeSpinRewrad,
  GoldenSpinReward,
  DiamondSpinReward,
  SupremeSpinReward,
  GoldenSpin,
  DiamondSpin,
  SupremeSpin,
  DailyGoalReward,
  DailyChallengeReward,
  GetThemeSkin,
  ClearClaim,
  UnlockHole,
  SigninDouble,
  LevelRewardDouble,
  SkinGift,
  ContinueGame,
  GetHeadIcon,
  GetFreeCoin,
  GetDailyShopGift,
};

}  // namespace quillon
