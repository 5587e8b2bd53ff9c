#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Math.h"

namespace quillon {

/// One kind of board, as assets/boards.json defines it for both its picture and its collider.
struct BoardShape {
  /// The family of outlines, which decides how a stalled board is nudged.
  enum class Type { None, polygon, circle, bar };

  /// The plank, whose picture and outline are stretched to its record's size.
  static constexpr const char* kBar = "bar";
  static constexpr const char* kRing = "0_ring";

  Type type = Type::None;
  std::vector<Vec2> outline;

  /// By name; read on first use.
  static const std::map<std::string, BoardShape>& All();
  static std::string TemplatePath(const std::string& name) { return "Prefabs/Element/" + name; }
  static std::string PicturePath(const std::string& name) { return "Sprites/Block/" + name; }
  static constexpr const char* kGrainPath = "Sprites/Block/grain";
  /// The wood grain of a stacking layer: the one grain picture, its light in the layer's colour and its dark in the
  /// grain's, as assets/tints.json gives them. Its pixels are made on first use.
  static TexturePtr Tint(int layer);
};

}  // namespace quillon
