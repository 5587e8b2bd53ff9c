#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace quillon {

/// A series of pictures, such as the avatars or the previews of one kind of skin.
struct SpriteListAsset {
  /// Reads the asset `path`.json, which lists the pictures' paths under "sprites". Throws if any is missing.
  static SpriteListAsset Load(std::string_view path);

  std::vector<Sprite> sprites;
};

}  // namespace quillon
