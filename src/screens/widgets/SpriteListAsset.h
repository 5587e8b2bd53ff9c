#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace quillon {

/// A series of pictures, such as the avatars or the previews of one kind of skin.
struct SpriteListAsset {
  /// Reads the asset `path`.json, which lists the paths of `count` pictures under "sprites". A damaged list is named
  /// in one line, and the packaged one stands in, or else `count` blank pictures; so does a picture that it names and
  /// that is not there.
  static SpriteListAsset Load(std::string_view path, std::size_t count);
  /// The same for a list's bytes, which `file` names in the log.
  static SpriteListAsset Parse(std::string_view json, const std::string& file, std::size_t count);

  std::vector<Sprite> sprites;
};

}  // namespace quillon
