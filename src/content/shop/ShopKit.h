#pragma once

#include "content/kit/Kit.h"

namespace quillon {
class CoinType1;
}

/// What the shop, the skin catalogue and the sign-in have in common.
namespace quillon::kit {

/// Makes the popup a page that covers the screen with a wall of planks.
void Wall(Popup& popup);
/// The page's close button and its coin counter, which is hidden until the popup shows it.
CoinType1& PageHeader(Popup& popup, bool addButton);
/// A beam across the screen whose upper edge is at the node's place.
PicturePiece Plank(Node& parent);
/// A cream-edged card in green, blue, purple or orange.
PicturePiece OfferCard(Node& parent, Hue hue, float width, float height);
/// Sends a sparkle round and round the edge of the node, to twinkle at two of its corners.
void CirclingSparkle(Node& card);

}  // namespace quillon::kit
