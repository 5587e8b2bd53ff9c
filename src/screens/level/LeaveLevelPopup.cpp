#include "screens/level/LeaveLevelPopup.h"

#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/ShareClass.h"
#include "core/app/SceneManager.h"
#include "screens/level/Lose_InGameItem.h"
#include "screens/transition/CutsceneHost.h"

namespace quillon {

LeaveLevelPopup::LeaveLevelPopup(bool forcesInterstitial) : forcesInterstitial_(forcesInterstitial) {
  destroyAfterHide = true;
}

void LeaveLevelPopup::Leave(InterType way) {
  if (loseInGame->Check()) return loseInGame->LoseInGame_Anim();
  if (!BeginLeave()) return;
  EventManager::TriggerEvent("LevelFail");
  AdManager::Instance()->OnAdInter(way, forcesInterstitial_);
  Start(ChangeScene(way));
}

Task LeaveLevelPopup::ChangeScene(InterType way) {
  const bool retries = way == InterType::Retry;
  if (retries) GameData::RewindLevel();
  co_await CoverScreen();
  retries ? ShareClass::GoGame() : SceneManager::LoadScene("Home");
}

}  // namespace quillon
