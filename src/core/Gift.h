#pragma once

#include <vector>

namespace quillon {

/// The kinds of reward item.
enum class RewardType_In {
  Null = 0,
  Coins = 1,
  Time_Start = 2,
  Bomb_Start = 3,
  Time_30 = 4,
  Time_45 = 5,
  Resets = 6,
  Undos = 7,
  Screwdrivers = 8,
  Bombs = 9,
  Resets_Unlock = 10,
  Undos_Unlock = 11,
  Screwdrivers_Unlock = 12,
  Bombs_Unlock = 13,
  Convic_Unlock = 14,
  Skin_Screw_1 = 16,
  Skin_Broad_1 = 17,
  Skin_Bg_1 = 18,
  Skin_Gift = 19,
};

/// The kinds of level gift.
enum class RewardType_Out {
  Unlock,         ///< A booster unlocks.
  Unlock_Convic,  ///< The win streak unlocks.
  Skin,           ///< A fixed skin.
  Gift_Booster,   ///< A box of boosters or coins.
  Gift_Skin,      ///< A box that holds a skin.
};

/// One reward item.
struct Gift {
  RewardType_In rewardType_In = RewardType_In::Null;
  int Count = 0;

  bool operator==(const Gift&) const = default;
};

/// The gift of one shown level.
struct DifGift_Data {
  RewardType_Out rewardType_Out = RewardType_Out::Unlock;
  int levelShow = 0;
  std::vector<Gift> gifts;
};

}  // namespace quillon
