#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace quillon {

class Image;
class Text;

/// One stage in the level list.
class LevelItem : public Component {
 public:
  Ref<Text> levelText;
  Ref<Image> icon;
  /// Shown on the current stage, and on the past ones.
  Ref<Image> light;
  Ref<Node> leaf;
  /// The way to the next cell; unturned, it leads to the right.
  Ref<Node> track;
  /// For a past, the current and a future stage: the disc, and the outline of its number.
  std::array<Sprite, 3> sprites;
  std::array<Color, 3> outlines;

  /// Shows the stage `index` to a player who has reached the stage `level`.
  void Init(int index, int level);
  int Index() const { return index_; }

  /// Plays the stage, if it has been reached.
  void OnLevelClick();

 private:
  int index_ = 0;
};

}  // namespace quillon
