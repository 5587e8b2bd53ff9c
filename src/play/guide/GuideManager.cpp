#include "play/guide/GuideManager.h"

#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/ShareClass.h"
#include "engine/Engine.h"
#include "play/guide/GuidePanel.h"

namespace quillon {

void GuideManager::OnFirstFrame() {
  step1 = true;
  if (!BeginLesson(0)) return;
  gp->Init(levelData);
  gp->EnterAnim();
}

bool GuideManager::BeginLesson(int index) {
  level = index;
  try {
    BeginStage(GameData::levels().at(index).CopyForPlay());
    return true;
  } catch (const StageError& error) {
    // With nothing to teach, the tutorial goes on to the player's own level at once, as its end would.
    Engine::Current().ReportError(error.what());
    gameover = true;
    ShareClass::GoGame();
    return false;
  }
}

Task GuideManager::WinCheck() {
  if (completeCount != target) co_return;
  if (std::exchange(step1, false)) {
    gp->HideFinger();
    co_await Seconds(2);
    if (BeginLesson(1)) gp->Init_Plain(levelData);
    co_return;
  }
  EndInWin();
  EventManager::TriggerEvent("GameClear");
  co_await Seconds(2);
  gp->Complete();
  co_await Seconds(1.5);
  ShowResult(PopupType::GuideClear);
}

}  // namespace quillon
