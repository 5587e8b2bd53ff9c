/*
 * Passes the button and the finished video on to `FreeCoins`, and flies coins only once `Collect`
 * has saved them.
 */
#include "progression/shop/StoreMiniPopup.h"

#include "progression/shop/FreeCoins.h"
#include "progression/shop/PurchaseItem.h"

namespace quillon {

void StoreMiniPopup::OnPurchaseClick(int id) {
  if (id == kFreeCoins) FreeCoins::Request();
}

void StoreMiniPopup::OnRewardFinish() {
  if (FreeCoins::Collect()) purchase.front()->GetRewards_Anim();
}

}  // namespace quillon
