#pragma once

#include "core/SceneSingleton.h"

namespace quillon {

/// Base of a scene's controller. It becomes `SceneManager::sc`, and the input lock ends with it; both happen outside
/// the life-cycle hooks, which a controller may therefore override freely.
class SceneCtrl : public SceneSingleton<SceneCtrl> {
 public:
  SceneCtrl();
  ~SceneCtrl() override;

  /// The scene's back action.
  virtual void OnESCBtnClick() {}
};

}  // namespace quillon
