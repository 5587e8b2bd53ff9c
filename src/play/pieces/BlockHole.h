#pragma once

#include "engine/scene/Node.h"

namespace quillon {

class Block;
class SpriteMask;
class SpriteRenderer;

/// A hole drilled through a board; a child of the board.
class BlockHole : public Component {
 public:
  Ref<SpriteRenderer> sr;
  /// Cuts the hole out of the board's picture.
  Ref<SpriteMask> sm;
  Ref<Block> block;

  void Bind(Block& board);
  /// Fits the picture and the mask round a board drawn at that order.
  void SetOrder(int boardOrder);
  bool isMyHoleOnTheHole(Vec3 pos) const { return glm::distance(node().Position(), pos) < 0.06f; }
};

/// Marks the edge of the panel in a scene.
class Border : public Component {};

}  // namespace quillon
