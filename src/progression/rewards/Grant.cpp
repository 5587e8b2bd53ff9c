/*
 * Turns a gift into a change of the saved coins or of one booster's stock.
 */
#include "progression/rewards/Grant.h"

#include "core/GameData.h"

namespace quillon {

void Grant(const Gift& gift, int multiplier) {
  const int amount = gift.Count * multiplier;
  switch (gift.rewardType_In) {
    using enum RewardType_In;
    case Coins:
      return GameData::SetCoin(GameData::Coin() + amount);
    case Resets:
      return GameData::AddStock(PropType::Reset, amount);
    case Undos:
      return GameData::AddStock(PropType::Undo, amount);
    case Screwdrivers:
      return GameData::AddStock(PropType::Screwdriver, amount);
    case Bombs:
      return GameData::AddStock(PropType::Bomb_Block, amount);
    case Time_Start:
      // A multiplier of 2 adds 0 here, not twice the count.
      return GameData::AddStock(PropType::Time_Start, multiplier == 1 ? amount : 0);
    case Bomb_Start:
      return GameData::AddStock(PropType::Bomb_Start, multiplier == 1 ? amount : 0);
    // Other kinds pay nothing and report nothing, so a new kind needs its own case.
    default:
      return;
  }
}

}  // namespace quillon
