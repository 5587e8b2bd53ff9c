#pragma once

#include "content/kit/Kit.h"

namespace quillon::kit {

inline constexpr std::string_view kLogoPicture = "Logo/logo";

/// The emblem with the game's name on its plate, 640 x 560.
inline PicturePiece Logo(Node& parent) {
  const PicturePiece logo = Picture(parent, kLogoPicture);
  Lettering(logo, "Quillon").Font(124).Width(480).At(0, -128).Gilded(Rgb(0xffd76a), Rgb(0x5a2f12), 11);
  return logo;
}

}  // namespace quillon::kit
