#pragma once

#include <string_view>
#include <vector>
#include "engine/render/Sprite.h"

namespace quillon {

/// A numbered series of pictures, such as the avatars or the previews of one kind of skin.
struct SpriteListAsset {
  /// Loads the pictures whose paths the pattern gives for `first`, `first` + 1, ... for as long as there are any:
  /// `Load("Sprites2/HeadIcon/avatar ({})", 1)`.
  static SpriteListAsset Load(std::string_view pattern, int first = 0);

  std::vector<Sprite> sprites;
};

}  // namespace quillon
