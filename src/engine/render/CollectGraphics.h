#pragma once

#include <optional>
#include <vector>

#include "engine/render/Graphic.h"

namespace quillon {

class Engine;

/// A graphic with what it inherits from the nodes above it.
struct PlacedGraphic {
  Graphic* graphic = nullptr;
  int order = 0;
  /// These three come from the canvas groups on and above its node.
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  /// In the world.
  std::optional<Rect> clip;
  /// How far from its place it is drawn.
  Vec2 shift{0};

  /// Whether the world point lies in the graphic's bounds, as they show on the screen, and in its clip.
  bool Covers(Vec2 point) const;
};

/// The active and enabled graphics, see-through ones too, from back to front.
std::vector<PlacedGraphic> CollectGraphics(const Engine& engine);

}  // namespace quillon
