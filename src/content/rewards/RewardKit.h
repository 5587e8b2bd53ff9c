#pragma once

#include <string_view>

#include "content/kit/Kit.h"

namespace quillon {
class CoinType1;
class DailyClearReward;
class GiftItem;
class SkinItem;
}  // namespace quillon

/// The coin counter, and the cells that show gifts. Place each by its `node()`.
namespace quillon::kit {

struct CoinCounterOptions {
  /// It has the button that opens the small shop.
  bool add = true;
  /// It is always drawn in front of the popups.
  bool onTop = false;
  float width = 400;
};
/// The player's coins, 104 high.
CoinType1& CoinCounter(Node& parent, CoinCounterOptions options = {});

/// A reward of the daily challenge, 220 x 220, that shows "Sprites/Icon/<icon>". Its count is left to code.
DailyClearReward& ClaimSlot(Node& parent, std::string_view icon);
GiftItem& GiftBox(Node& parent, float size);
SkinItem& SkinPreview(Node& parent, float size);

/// A burst of stars and confetti, which removes itself.
void BuildPrizeBurst(Node& root);

}  // namespace quillon::kit
