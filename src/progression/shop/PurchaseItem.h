#pragma once

#include <vector>

#include "core/Gift.h"
#include "engine/scene/Node.h"

namespace quillon {

class BoosterItem;
class Text;

/// A cell of the shop, which can send pictures of its goods flying. Saving the goods is up to the shop.
class PurchaseItem : public Component {
 public:
  /// One entry in each for every reward: its kind, its count, and where its flight starts.
  std::vector<RewardType_In> purchases_type;
  std::vector<int> purchases_count;
  std::vector<Ref<Node>> purchases_pos;
  /// Shown on the cell, and copied for the flight. A cell that holds only coins needs none.
  Ref<BoosterItem> myBoosterItem;

  /// Coins fly to the counter; boosters rise and fade, under `parentTrs`.
  void GetRewards_Anim(const Ref<Node>& parentTrs = {});
};

/// A cell with one reward and a price.
class PurchaseItem_Single : public PurchaseItem {
 public:
  Ref<Text> myPrice;
  /// Optional; it repeats the first.
  Ref<Text> myPrice2;

  void Init_Data(RewardType_In typeH, int countH, int priceH);

 private:
  void OnCreate() override { RepeatPrice(); }
  void RepeatPrice();
};

}  // namespace quillon
