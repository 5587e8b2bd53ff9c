#pragma once

#include "engine/scene/Node.h"

namespace quillon {

class Button;
class Image;
class Text;

/// One avatar in the profile's grid.
class HeadIconItem : public Component {
 public:
  Ref<Image> icon;
  Ref<Button> btn;
  Ref<Node> tick;
  /// The cover of a locked cell, with its padlock and caption, and the button that offers the video.
  Ref<Node> mask, lockGo;
  Ref<Text> lockText;
  Ref<Button> unlockBtn;

  /// Covers the cell unless it has been reached. Whether it is owned does not show.
  void Init(bool reach, bool unlock);
  void Unlock() { mask->SetActive(false); }
  void Select(bool selected) { tick->SetActive(selected); }
};

}  // namespace quillon
