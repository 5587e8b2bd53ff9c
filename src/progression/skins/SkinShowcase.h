#pragma once

#include <array>
#include <vector>

#include "engine/scene/Node.h"

namespace quillon {

class Image;

/// A little stage that wears the skins being looked at. It grows with the room that its node has.
class SkinShowcase : public Component {
 public:
  /// The height of the model before it grows.
  static constexpr float kHeight = 440;

  Ref<Image> background, board;
  /// The three layers of each screw's head, from the lowest.
  std::vector<std::array<Ref<Image>, 3>> screws;
  /// Holds the board and the screws.
  Ref<Node> model;

  void Wear(int kind, int index);

 private:
  void OnEnable() override { OnScreenResize(); }
  void OnScreenResize() override;
};

}  // namespace quillon
