#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/scene/Math.h"

namespace quillon {

/// A texture with the size at which it is meant to show. Cheap to copy; an empty one reads as false.
struct Sprite {
  /// The picture at an asset path such as "Sprites/UI/pill". One the index has no entry for is named once in the
  /// log and is Blank. Its file is read when it is first drawn; a missing or damaged file, or one larger than its entry
  /// allows, is named then and costs only that picture.
  static Sprite Load(std::string_view path);
  static bool Exists(std::string_view path);
  /// Takes the entries of an index file's bytes over those known, as if it were the first root's; names in the log
  /// each entry that it refuses, and answers how many it took. Throws JsonError when the text is not an object.
  static std::size_t ReadIndex(std::string_view json, const std::string& file);
  /// A clear picture one unit square, which shows nothing.
  static Sprite Blank();
  /// One pixel to the canvas unit.
  static Sprite FromTexture(TexturePtr texture);

  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const Sprite&) const = default;

  TexturePtr texture;
  /// In canvas units, whatever the density of the texture.
  Vec2 size{0};
  /// The margins that keep their size when the picture is stretched: left, bottom, right, top.
  glm::vec4 border{0};
};

}  // namespace quillon
