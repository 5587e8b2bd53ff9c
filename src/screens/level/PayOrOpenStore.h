#pragma once

#include "core/GameData.h"
#include "core/popup/PopupManager.h"
#include "progression/coins/CoinType1.h"

namespace quillon {

/// Takes the price from the player's coins. If they fall short, it opens the small store instead and answers false.
inline bool PayOrOpenStore(int price) {
  if (GameData::SpendCoins(price)) return true;
  PopupManager::Instance()->Show(PopupType::MiniStore);
  return false;
}

/// Once a popup that shows the player's purse has been paid and hides: the purse stays in view, out of the popup, as
/// the price counts down, and then goes.
inline void SeePriceLeave(Popup& popup, CoinType1* purse) {
  constexpr float kSeenFor = 1.2f;
  if (!purse) return;
  purse->node().SetParent(*popup.node().Parent()->Parent());
  purse->LeaveAfter(kSeenFor);
}

}  // namespace quillon
