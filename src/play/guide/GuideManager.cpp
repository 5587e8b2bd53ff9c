#include "play/guide/GuideManager.h"

#include "core/EventManager.h"
#include "core/GameData.h"
#include "play/guide/GuidePanel.h"

namespace quillon {

void GuideManager::OnFirstFrame() {
  step1 = true;
  BeginLesson(0);
  gp->Init(levelData);
  gp->EnterAnim();
}

void GuideManager::BeginLesson(int index) {
  level = index;
  BeginStage(GameData::levels().at(index).CopyForPlay());
}

Task GuideManager::WinCheck() {
  if (completeCount != target) co_return;
  if (std::exchange(step1, false)) {
    gp->HideFinger();
    co_await Seconds(2);
    BeginLesson(1);
    gp->Init_Plain(levelData);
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
