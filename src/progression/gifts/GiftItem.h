#pragma once

#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/tween/Curve.h"

namespace quillon {

class Image;

/// The gift box beside a node of the level map.
class GiftItem : public Component {
 public:
  /// The closed look, and the box with a loose lid.
  Ref<Node> root_Lock, root_Now;
  Ref<Node> cap;
  Ref<Image> capIcon;
  Ref<CanvasGroup> canvasGroup;
  /// The ease of the box's rise.
  Curve boxCurve;

  /// Shows the box closed.
  void Init() { ShowOpen(false); }
  /// Opens the box with the input locked, calls `callback_after` 1.5 s later, and then fades away for good.
  void Show(float scaleMulp, Action callback_hide, Action callback_after);

 private:
  void ShowOpen(bool open);
  Task Open(float scaleMulp, Action callback_hide, Action callback_after);
};

}  // namespace quillon
