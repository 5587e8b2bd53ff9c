#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/PerRun.h"

namespace quillon {

class SceneCtrl;

/// Switches scenes by name.
class SceneManager {
 public:
  /// The controller of the current scene.
  inline static Ref<SceneCtrl>& sc = PerRun(Ref<SceneCtrl>());

  /// Replaces the scene at the end of this tick.
  static void LoadScene(const std::string& name);
  /// Chooses the next scene, but holds it back until `JumpAsync`.
  static void LoadSceneAsync(const std::string& name);
  static void JumpAsync();
  /// Runs the current scene's back action.
  static void OnESCBtnClick();
};

}  // namespace quillon
