#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace quillon {

/// Gives the graphics below it a sorting order, and as the root of a screen scales its node to fill the view.
class Canvas : public Component {
 public:
  /// Without it the graphics below sort with the next canvas up.
  bool overrideSorting = true;
  int sortingOrder = 0;

  /// From now on the node's rectangle is the camera's view, measured in canvas units.
  void FitToScreen();
  /// Which side of the reference canvas keeps its length: 0 the width, 1 the height. Until it is set, the side that
  /// keeps the whole reference canvas in view.
  void SetMatch(float match);

 private:
  friend class Camera;
  void Refit();

  std::optional<float> match_;
};

/// Fades, and can shut off from taps, everything on and below its node.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  /// When false, controls below still catch taps but do not answer them.
  bool interactable = true;
  /// When false, taps pass through.
  bool blocksRaycasts = true;
};

}  // namespace quillon
