#pragma once

#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"

namespace quillon {

class Image;

/// The piece of path that leads into one node of the level map.
class LevelTraskController : public Component {
 public:
  Ref<CanvasGroup> canvasGroup;
  /// The look of a path still locked.
  Ref<Node> Via_Unlock;
  /// The walked part.
  Ref<Image> Via_Won;

  /// Hides a piece that leads to no level.
  void NoInit();
  void Init(int myLevel, bool isMAX);
  /// For the piece into the current level: walked, or with `isAnim` about to be.
  void Init_LockAndWon_Data(bool isAnim);
  void UnlockLevel(float timeShow);
};

}  // namespace quillon
