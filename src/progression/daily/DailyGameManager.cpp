#include "progression/daily/DailyGameManager.h"

#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/ShareClass.h"
#include "core/sound/SoundManager.h"
#include "progression/daily/CalendarData.h"
#include "progression/daily/DailyClearPopup.h"
#include "progression/daily/DailyPanel.h"

namespace quillon {

void DailyGameManager::OnCreate() {
  Init();
  EventManager::StartListening("ClickProp", this, &DailyGameManager::OnUseProp);
  EventManager::StartListening("ResetByTool", this, &DailyGameManager::OnResetClick);
}

void DailyGameManager::OnFirstFrame() {
  GameInit();
  dp->EnterAnim();
}

void DailyGameManager::GameInit() {
  EventManager::TriggerEvent("GamePlay");
  dRecord.date = CalendarData::Instance().SelectDayToInt();
  BuildStage();
}

void DailyGameManager::OnResetClick() {
  if (!ShareClass::CloseInput && !gameover) BuildStage();
}

void DailyGameManager::BuildStage() {
  BeginStage(GameData::levels().at(level).CopyForPlay());
  dp->Init(levelData);
  SetMoves(0);
}

void DailyGameManager::SetMoves(int moves) {
  dRecord.moves = moves;
  dp->SetStep(moves);
}

Task DailyGameManager::WinCheck() {
  if (completeCount != target || gameover) co_return;
  EndInWin();
  CleanProp();
  device::Prefs().DeleteKey("DailyLevelRecord");
  SaveWinnings();
  EventManager::TriggerEvent("GameClear");
  co_await Seconds(2);

  dp->Complete();
  SoundManager::Instance()->PlayOneShot("compelte");
  co_await Seconds(1.5);

  dp->HideDisplay();
  ShowResult(PopupType::DailyClear);
}

// In the tick of the win, so that a player who quits before the clear popup keeps the stars and what they pay.
void DailyGameManager::SaveWinnings() {
  KeepWonCoins();
  GameData::BankWonCoins();
  DailyClearPopup::Record(dp->GetStarLevel(dRecord.moves));
}

// Every win leaves at least one star, so a day without any has never been won.
bool DailyGameManager::PaysCoins() const {
  const CalendarData& calendar = CalendarData::Instance();
  return calendar.GetStar().at(calendar.CurrentIndex()) == 0;
}

}  // namespace quillon
