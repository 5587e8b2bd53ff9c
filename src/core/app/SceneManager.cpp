/*
 * Passes scene switches to the engine, and the back action to the controller registered in `sc`.
 */
#include "core/app/SceneManager.h"

#include "core/app/SceneCtrl.h"
#include "engine/Engine.h"

namespace quillon {

void SceneManager::LoadScene(const std::string& name) { Engine::Current().LoadScene(name); }

void SceneManager::LoadSceneAsync(const std::string& name) { Engine::Current().LoadSceneHeld(name); }

void SceneManager::JumpAsync() { Engine::Current().ActivateHeldScene(); }

void SceneManager::OnESCBtnClick() {
  // `sc` is empty until a controller has been built.
  if (sc) sc->OnESCBtnClick();
}

}  // namespace quillon
