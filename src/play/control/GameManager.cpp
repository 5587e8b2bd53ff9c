#include "play/control/GameManager.h"

#include <charconv>

#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/ShareClass.h"
#include "core/ads/AdManager.h"
#include "core/analytics/ReportManager.h"
#include "core/app/SceneManager.h"
#include "core/popup/PopupManager.h"
#include "core/util/ScriptExpand.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Animator.h"
#include "engine/ui/InputField.h"
#include "play/panel/ErrorShow.h"
#include "play/panel/GamePanel.h"
#include "play/pieces/Hole.h"
#include "screens/menus/RatePopup.h"
#include "screens/transition/CutsceneHost.h"

namespace quillon {
namespace {

using Event = AnalyticsEventType;

constexpr float kMainClock = 180;
constexpr float kShortClock = 10.5f;
constexpr float kClockStep = 0.5f;
constexpr int kFirstLosableLevel = 4;

bool AsksForRating(int levelShow) { return levelShow == 4 || levelShow == 8 || levelShow == 16; }

// They follow the stage in play: a level replayed from the list is not the player's own.
void LevelPass() {
  const int stage = GameManagerBase::level;
  if (GameData::Highestlevel() != stage) return;
  ReportManager::ReportEvent(Event::LevelPassed, stage);
  if (GameData::IntoCount() == 1) ReportManager::ReportEvent(Event::LevelPassed_FirstPlay, stage);
}

void LevelPassBig() {
  if (!GameManagerBase::IsSecondStage()) return;
  ReportManager::ReportEvent(Event::BigLevelPassed, GameManagerBase::ShownLevel());
}

void LevelFail() {
  const int stage = GameManagerBase::level;
  ReportManager::ReportEvent(Event::LevelFailed, stage);
  if (GameData::IntoCount() == 1) ReportManager::ReportEvent(Event::LevelFailed_FirstPlay, stage);
}

void CutScene(CutscensPopup::MyType kind, float seconds) { EventManager::TriggerEvent("CutScene", kind, seconds); }

}  // namespace

void GameManager::OnCreate() {
  EventManager::StartListening("ClickProp", this, &GameManager::OnUseProp);
  EventManager::StartListening("ResetByTool", this, &GameManager::OnResetClick);
  EventManager::StartListening("ResetLevel", this, &GameManager::OnNextLevel);
  EventManager::StartListening("RewardFinish", this, &GameManager::OnRewardFinish);
  EventManager::StartListening("Tiktok", this, &GameManager::OnTiktok);
  EventManager::StartListening("ContinueGame", this, &GameManager::OnContinueGame);
  EventManager::StartListening("UseScrew_Must", this, &GameManager::UseScrew_Must);
  EventManager::StartListening("MinLight", this, &GameManager::minLight_Get);
  EventManager::StartListening("Back", this, &GameManager::Back);
  EventManager::StartListening("WinCheck", this, [this] { Start(WinCheck()); });
  EventManager::StartListening("LevelPass", this, [] { LevelPass(); });
  EventManager::StartListening("LevelPassBig", this, [] { LevelPassBig(); });
  EventManager::StartListening("LevelFail", this, [] { LevelFail(); });
}

void GameManager::OnFirstFrame() {
  Init();
  // Those of a level won in a game that was left during its celebration, before the home screen banked them.
  GameData::BankWonCoins();
  if (!LoadStage()) return;

  // The level last played and not won is the player's own: a replay leaves it as it was.
  Log::Debug("{}", GameData::LastLevel());
  if (!replay_) {
    if (GameData::LastLevel() >= 0) ReportPathNode(LevelOnce_Type::Retry);
    GameData::SetLastLevel(level);
  }
  TakeStartBonuses();
  GameInit(true, false);
}

void GameManager::TakeStartBonuses() {
  // The streak comes back, one higher, only with a won level. A level replayed from the list leaves it as it was.
  if (!replay_) {
    ConseVic_Count = GameData::ConseVic_Count();
    GameData::SetConseVic_Count(0);
  }
  if (GameData::use_Time_Start_Booster) GameData::SetTime_Start(std::max(GameData::Time_Start() - 1, 0));
  if (GameData::use_Bomb_Start_Booster) GameData::SetBomb_Start(std::max(GameData::Bomb_Start() - 1, 0));
}

bool GameManager::LoadStage() {
  // Taken as the stage begins: its win moves the saved stage counter past it.
  replay_ = GameData::IsReplay(level);
  try {
    BeginStage(LevelData::Load(level));
    return true;
  } catch (const StageError& error) {
    Engine::Current().ReportError(error.what());
  }
  // There is nothing to play. That costs the player nothing, and the pause button still leads home.
  if (ConseVic_Count > 0) GameData::SetConseVic_Count(ConseVic_Count);
  GameData::theLastScene = "Game";
  ShareClass::CloseInput = false;
  gameover = true;
  gp->ShowEmpty();
  return false;
}

void GameManager::GameInit(bool isShow, bool isReset) {
  Log::Debug("w??{}={}", InitTime, Engine::Current().Time());
  gp->isInitAnim = true;
  EventManager::TriggerEvent("GamePlay");
  Start_Boosters_Init = false;
  countDown = kMainClock;
  countDown_AllHoleHide = kShortClock;
  gp->UpdateTime(countDown, true);

  if (GameData::theLastScene == "Splash") {
    gp->HideBars();
    CutScene(CutscensPopup::MyType::Splash, kCutsceneSeconds);
  } else if (GameData::isAnim_Cutscence && isShow) {
    CutScene(CutscensPopup::MyType::InStart, 0);
  }
  Start(BuildStage(isShow, isReset));
}

Task GameManager::BuildStage(bool isShow, bool isReset) {
  co_await Seconds(isShow ? 0.05 : 0);
  gp->Init_Start(levelData);
  InitTime += 0.1f;
  Log::Debug("x??{}={}", InitTime, Engine::Current().Time());
  co_await Seconds(InitTime);
  InitTime = 0;
  Log::Debug("y??{}={}", InitTime, Engine::Current().Time());
  GameData::theLastScene = "Game";
  // A level's first stage is complete at once, behind the scene transition.
  gp->Init_Other(levelData, IsSecondStage() || isReset ? 0.5f : 0);
  if (GameData::isAnim_Cutscence && isShow) CutScene(CutscensPopup::MyType::InEnd, kCutsceneSeconds);
  GameData::isAnim_Cutscence = true;
}

void GameManager::OnNextLevel() {
  if (LoadStage()) GameInit(false, false);
}

void GameManager::OnResetClick() {
  if (!ShareClass::CloseInput && !gameover && LoadStage()) GameInit(false, true);
}

// Winning

Task GameManager::WinCheck() {
  if (gameover || completeCount != target) co_return;
  const bool levelWon = IsSecondStage();
  const bool replayed = replay_;
  EventManager::TriggerEvent("LevelPass");
  EventManager::TriggerEvent("LevelPassBig");
  ReportPathNode(LevelOnce_Type::Passed);
  if (levelWon) AdManager::Instance()->OnAdInter(InterType::Passed, true);
  EndInWin();
  GameData::LevelAdd();
  if (levelWon) SaveWinnings(replayed);
  Start(CountLastCoins());
  gp->boosterTweenKill(0, true, true);
  EventManager::TriggerEvent("GameClear");
  CleanProp();

  co_await Seconds(4.0 / 3);
  gp->Complete();
  PopupManager::Instance()->ShowWithOutMask(PopupType::GameOver);
  co_await Seconds(0.4);
  gp->HoleClearAnim(2.8f);
  co_await Seconds(3.76);
  Log::Debug("a??4={}", Engine::Current().Time());
  if (!levelWon) {
    EventManager::TriggerEvent("ResetLevel");
    co_return;
  }

  if (!replayed && AsksForRating(GameData::Level_Show())) RatePopup::isNeedContinue = true;
  co_await GoHome();
}

// In the tick that saves the progress: a player who quits during the celebration keeps the coins and the streak too.
void GameManager::SaveWinnings(bool replayed) {
  if (replayed) return;
  GameData::SetLastLevel(-1);
  GameData::SetConseVic_Count(ConseVic_Count + 1);
  KeepWonCoins();
}

// A level replayed from the list pays nothing, so its coins are not lost with a leave either.
bool GameManager::PaysCoins() const { return !replay_; }

Task GameManager::GoHome() {
  co_await CoverScreen();
  SceneManager::LoadScene("Home");
}

void GameManager::Back() {
  GameData::RewindLevel();
  Start(GoHome());
}

// The clocks

void GameManager::OnTiktok() {
  if (ShownLevel() < ShareClass::time_UnlockLevel || !Start_Boosters_Init) return;
  if (gameover || gameAnimShow || IsInBoosterMode()) return;
  if (!RunClocks() || GameData::Level_Show() < kFirstLosableLevel) return;

  if (countDown <= 0) {
    Lose(PopupType::Continue);
    ReportPathNode(LevelOnce_Type::TimeOut);
  }
  if (countDown_AllHoleHide <= 0) Lose(PopupType::Continue_Screw);
}

bool GameManager::RunClocks() {
  if (PopupManager::Instance()->ExitOpenPopup()) {
    gp->OnPause();
  } else if (gp->errorShow_NoIn->IsInScreen()) {
    RunShortClock();
  } else if (countDown_AllHoleHide == kShortClock) {
    countDown -= kClockStep;
    gp->OnContinue();
    gp->UpdateTime(countDown, true);
  } else if (gp->isAllHoleHide && !isUseProp_CountDown) {
    // Still stuck, but nobody loses without the banner's warning in view.
    RunShortClock();
    return false;
  } else {
    isUseProp_CountDown = false;
    gp->CountDownRotate(0.5f);
    countDown_AllHoleHide = kShortClock;
  }
  return true;
}

void GameManager::RunShortClock() {
  if (countDown_AllHoleHide == kShortClock) {
    gp->CountDownRotate(0.5f);
  } else {
    gp->UpdateTime(countDown_AllHoleHide, false);
  }
  countDown_AllHoleHide -= kClockStep;
}

void GameManager::Lose(PopupType offer) {
  gameover = true;
  PopupManager::Instance()->HideAll();
  CleanProp();
  PopupManager::Instance()->Show(offer);
  gp->OnPause();
}

void GameManager::OnContinueGame(Ref<BoosterItem> item, int seconds) {
  gp->boosterTweenKill(0, true, false);
  gameover = true;
  countDown = static_cast<float>(seconds) + kClockStep;
  gp->FlyToClock(*item, 1, 0.5f, {this, [this] {
                                    gameover = false;
                                    gp->UpdateTime(countDown, true);
                                  }});
}

void GameManager::UseScrew_Must() {
  OnUseProp(PropType::Screwdriver, true);
  // The button goes back under the mask: this screwdriver cannot be put away unused.
  ScriptExpand::Recover(*gp->btns_Screw_Light[0]);
  gameover = false;
}

// Odds and ends

void GameManager::OnRewardFinish() {
  if (AdManager::rewardType == RewardType::UnlockHole && unlockHole) unlockHole->RewardUnlock();
}

void GameManager::minLight_Get(bool on, Vec3 position) {
  Node& light = anim_minLight->node();
  light.SetActive(on);
  if (!on) return;
  light.SetSize({100, 1500});
  light.Parent()->SetPosition(position);
}

// Developer controls

void GameManager::OnNextBtnClick() {
  if (level + 1 >= GameData::kStageCount) return;
  GameData::LevelAdd();
  JumpToStage();
}

void GameManager::OnAddCoinBtnClick() { GameData::SetCoin(GameData::Coin() + 1000); }

void GameManager::OnJumpClick() {
  const std::string& typed = inputField->Value();
  const char* end = typed.data() + typed.size();
  int number = 0;
  if (std::from_chars(typed.data(), end, number).ptr != end || number < 1 || number > GameData::kStageCount) return;
  level = number - 1;
  GameData::MoveToStage(level);
  JumpToStage();
}

void GameManager::JumpToStage() {
  StopAllTasks();  // a win or a build may be under way
  OnNextLevel();
}

}  // namespace quillon
