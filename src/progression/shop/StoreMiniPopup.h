#pragma once

#include <vector>

#include "core/popup/Popup.h"

namespace quillon {

class PurchaseItem;

/// The free coins alone, for a player who is short. They fly to the counter of the screen behind it.
class StoreMiniPopup : public Popup {
 public:
  /// The number of the free-coins button.
  static constexpr int kFreeCoins = -1;

  /// Entry 0 is the free-coins cell.
  std::vector<Ref<PurchaseItem>> purchase;

  void OnPurchaseClick(int id);

 private:
  void OnRewardFinish() override;
};

}  // namespace quillon
