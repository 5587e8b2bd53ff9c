#pragma once

#include "engine/scene/Node.h"

namespace quillon {

/// Lines up its node's active children by their sizes, in centred rows from the top, and sizes the node to hold
/// them. It does so when enabled and in every frame.
class LayoutGroup : public Component {
 public:
  static constexpr int kOneRow = 1 << 30;

  /// Children in a row: 1 makes a column, `kOneRow` a row, anything between a grid whose last row starts at the left.
  int columns = kOneRow;
  Vec2 spacing{0};
  /// On each side.
  Vec2 padding{0};

  /// For callers that need the places before the next frame.
  void Arrange();

 protected:
  void OnEnable() override { Arrange(); }

 private:
  void OnFrame() override { Arrange(); }

  struct Row {
    std::size_t first;
    std::size_t end;
    Vec2 size;
  };
  std::vector<Node*> items_;
  std::vector<Row> rows_;
};

}  // namespace quillon
