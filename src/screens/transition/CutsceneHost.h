#pragma once

#include <string>

#include "core/Prefab.h"
#include "screens/transition/CutscensPopup.h"

namespace quillon {

/// Makes a scene answer "CutScene" with the transition overlay, while its node is active.
class CutsceneHost : public Component {
 public:
  /// The overlay's template.
  Prefab cutscensPopupPre = "Prefabs/Game/CutscensPopup";
  /// With none, the overlay stands at the top of the scene. It fits itself to the screen.
  Ref<Node> cutscensPopupParent;
  Ref<CutscensPopup> cutscensPopup;

  void OnCutScene(CutscensPopup::MyType kind, float seconds);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// How long the transitions take.
inline constexpr float kCutsceneSeconds = 0.9f;

/// Closes the iris, and ends when the next scene can be loaded behind it.
Task CoverScreen();

}  // namespace quillon
