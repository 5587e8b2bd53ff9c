#include "screens/level/LeaveLevelPopup.h"

#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/GameHooks.h"
#include "core/ShareClass.h"
#include "core/app/SceneManager.h"
#include "engine/Engine.h"
#include "screens/level/Lose_InGameItem.h"
#include "screens/transition/CutsceneHost.h"

namespace quillon {

LeaveLevelPopup::LeaveLevelPopup(bool forcesInterstitial) : forcesInterstitial_(forcesInterstitial) {
  destroyAfterHide = true;
}

bool LeaveLevelPopup::ShowWarningCard() {
  if (!loseInGame->Check()) return false;
  loseInGame->LoseInGame_Anim();
  return true;
}

void LeaveLevelPopup::Leave(InterType way) {
  if (ShowWarningCard() || !BeginLeave()) return;
  EventManager::TriggerEvent("LevelFail");
  AdManager::Instance()->OnAdInter(way, forcesInterstitial_);
  Start(ChangeScene(way));
}

Task LeaveLevelPopup::ChangeScene(InterType way) {
  const bool retries = way == InterType::Retry;
  // A level replayed from the list is played again from its first stage. Any other retry, the daily's and the
  // tutorial's too, plays the player's own level.
  const int replayed = Engine::Current().SceneName() == "Game" && GameData::IsReplay(GameHooks::stageInPlay)
                           ? GameHooks::stageInPlay / 2 * 2
                           : -1;
  if (retries && replayed < 0) GameData::RewindLevel();
  co_await CoverScreen();
  if (!retries) co_return SceneManager::LoadScene("Home");
  replayed < 0 ? ShareClass::GoGame() : ShareClass::Replay(replayed);
}

}  // namespace quillon
