#pragma once

#include "content/kit/Kit.h"

namespace quillon::kit {

/// What every scene stands on.
struct ScreenParts {
  /// Behind everything. The scene's controller gives it the background in use.
  Image& background;
  /// Fills the screen. The scene's controller lifts its lower edge above the banner.
  Node& panel;
  /// Fills the screen in front of everything; the place for the transition.
  Node& overlay;
};

/// Builds the background, the display canvas with the popups' mask, the toast and the sound service.
ScreenParts Screen(Node& root);

/// A canvas that fills the screen and draws at that sorting order.
Node& ScreenCanvas(Node& parent, std::string name, int order);

}  // namespace quillon::kit
