#pragma once

#include "engine/scene/Node.h"

namespace quillon {

class Button;
class Image;

/// One cell of the skin catalogue.
class ThemeItem : public Component {
 public:
  Ref<Image> icon;
  Ref<Button> btn;
  /// The marks of the selected cell and of the skin in use, and the cover of a locked one.
  Ref<Node> tick, choose, mask;
  bool isLock = true;

  void Init(bool unlock) {
    isLock = !unlock;
    mask->SetActive(isLock);
  }
  void Unlock() { Init(true); }
  void Select(bool select) { tick->SetActive(select); }
  void Choose(bool select) { choose->SetActive(select); }
};

}  // namespace quillon
