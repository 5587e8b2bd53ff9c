/*
 * Walks the parallel reward lists and starts one flight for each entry: an event for coins, a
 * flying copy of the cell's picture for a booster. `Init_Data` fills the kinds and counts, but the
 * start nodes must already be in place.
 */
#include "progression/shop/PurchaseItem.h"

#include <cmath>

#include "core/EventManager.h"
#include "core/util/ScriptExpand.h"
#include "engine/platform/Log.h"
#include "engine/render/Text.h"
#include "progression/rewards/BoosterItem.h"

namespace quillon {

void PurchaseItem::GetRewards_Anim(const Ref<Node>& parentTrs) {
  Log::Debug("Anim");
  for (std::size_t i = 0; i < purchases_type.size(); ++i) {
    const int count = purchases_count.at(i);
    const Vec3 start = purchases_pos.at(i)->Position();
    if (purchases_type[i] == RewardType_In::Coins) {
      // The division drops the remainder before the root: 500 coins give the root of 50, so 7 fly.
      const int flying = static_cast<int>(std::sqrt(count / 10));
      EventManager::TriggerEvent("FlyCoinAnim",
                                 Payload{{"coin", count}, {"count", flying}, {"start", start}, {"hide", 0.5f}});
      continue;
    }
    // Boosters need a parent, as it is dereferenced here; coins never reach this line.
    BoosterItem& copy = myBoosterItem->Copy(*parentTrs);
    copy.node().SetPosition(start);
    copy.Init_NoUI(purchases_type[i], count);
    copy.OnAchievementBoostersAdd_NoBack(start + Vec3(0, 2, 0), parentTrs, 1, 1.25f);
  }
}

void PurchaseItem_Single::Init_Data(RewardType_In typeH, int countH, int priceH) {
  purchases_type = {typeH};
  purchases_count = {countH};
  myPrice->text = std::to_string(priceH);
  RepeatPrice();
  myBoosterItem->Init(typeH, countH, "", false);
}

void PurchaseItem_Single::RepeatPrice() {
  if (myPrice2) myPrice2->text = myPrice->text;
}

}  // namespace quillon
