#pragma once

#include "content/kit/Kit.h"

namespace quillon {
class LeaveLevelPopup;
}

/// What the offers during play, and the settings, have in common.
namespace quillon::kit {

/// The thing on offer, large, before a sunburst.
PicturePiece Showpiece(Node& parent, std::string_view icon, float y);

/// A green button with a coin and a price, and a blue one with a video sign and "Free". With a `gain`, the key of a
/// text and its argument, they are taller and say it in a line above.
struct Gain {
  std::string key;
  int amount = 0;
};
struct PayParts {
  ButtonPiece button;
  LabelPiece price;
};
PayParts CoinButton(Node& parent, int price, const Gain& gain = {});
ButtonPiece VideoButton(Node& parent, const Gain& gain = {});

/// Gives the popup its warning card, and answers the empty face of the same size and place that turns away for it.
Node& WarningFlip(LeaveLevelPopup& popup, Node& body, float y, Vec2 size);

}  // namespace quillon::kit
