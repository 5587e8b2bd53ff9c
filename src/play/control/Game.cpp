/*
 * Resets a preference on the scene's first frame and lets the back key pause the game.
 */
#include "play/control/Game.h"

#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "play/control/GameManagerBase.h"

namespace quillon {

void Game::OnFirstFrame() { Engine::Current().platform().Prefs().SetInt("Gamed", 0); }

void Game::OnESCBtnClick() {
  // The debounce is asked last, so presses ignored during an animation or booster never reach it.
  if (!GameManagerBase::gameAnimShow && !GameManagerBase::IsInBoosterMode() && lastEscTime.Accept()) OnPauseClick();
}

}  // namespace quillon
