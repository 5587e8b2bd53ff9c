/*
 * Registers the controller on construction and releases the input lock on destruction.
 */
#include "core/app/SceneCtrl.h"

#include "core/ShareClass.h"
#include "core/app/SceneManager.h"

namespace quillon {

SceneCtrl::SceneCtrl() { SceneManager::sc = this; }

SceneCtrl::~SceneCtrl() { ShareClass::CloseInput = false; }

}  // namespace quillon
