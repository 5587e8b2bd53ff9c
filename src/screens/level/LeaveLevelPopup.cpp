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

// Outside a level there is nothing to lose.
bool LeaveLevelPopup::ShowWarningCard() {
  if (Engine::Current().SceneName() == "Home" || !loseInGame->Check()) return false;
  loseInGame->LoseInGame_Anim();
  return true;
}

void LeaveLevelPopup::Leave(Way way) {
  if (ShowWarningCard() || !BeginLeave()) return;
  if (way == Way::Tutorial) {
    Rewind();
    return SceneManager::LoadScene("Guide");
  }
  EventManager::TriggerEvent("LevelFail");
  const bool retries = way == Way::Retry;
  AdManager::Instance()->OnAdInter(retries ? InterType::Retry : InterType::GiveUp, forcesInterstitial_);
  Start(ChangeScene(retries));
}

// A level replayed from the list is played again from its first stage. Any other retry, the daily's and the
// tutorial's too, plays the player's own level.
int LeaveLevelPopup::Rewind() {
  const int replayed = Engine::Current().SceneName() == "Game" && GameData::IsReplay(GameHooks::stageInPlay)
                           ? GameHooks::stageInPlay / 2 * 2
                           : -1;
  GameData::RewindLevel();
  return replayed;
}

Task LeaveLevelPopup::ChangeScene(bool retries) {
  const int replayed = Rewind();
  co_await CoverScreen();
  if (!retries) co_return SceneManager::LoadScene("Home");
  replayed < 0 ? ShareClass::GoGame() : ShareClass::Replay(replayed);
}

}  // namespace quillon
