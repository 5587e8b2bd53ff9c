/*
 * Runs the home screen, from its entrance to the start of a level. OnEnable() either passes
 * straight on to the game or registers the event handlers and starts Enter(), which lifts the
 * cover while EnterAnim() brings in the buttons. UpdateBusy() works out in each frame whether the
 * buttons may act, and most button handlers ask BeforeBtn() first. Play() sets leaving_, which
 * from then on refuses taps and the back key and holds back the remaining entrance steps.
 */
#include "screens/home/Home.h"

#include <algorithm>

#include "core/Device.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/ShareClass.h"
#include "core/ads/AdManager.h"
#include "core/app/BackKey.h"
#include "core/app/SceneManager.h"
#include "core/language/LanguageService.h"
#include "core/popup/PopupManager.h"
#include "core/startup/Splash.h"
#include "engine/platform/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "progression/coins/CoinType1.h"
#include "progression/daily/CalendarPanel.h"
#include "progression/rewards/BoosterItemManager.h"
#include "progression/signin/SigninPopup.h"
#include "screens/home/LevelScrollController.h"
#include "screens/level/CorVic.h"
#include "screens/menus/HeadIconPopup.h"
#include "screens/menus/RatePopup.h"
#include "screens/transition/CutsceneHost.h"
#include "screens/widgets/GameTip.h"

namespace quillon {
namespace {

/// From here on the play button announces that the levels are running out.
constexpr int kComingLevel = 1698;
/// From here on the sign-in opens by itself.
constexpr int kFirstSigninLevel = 5;

// With the gift at level 10, the streak is locked at level 9, and at level 10 for as long as a
// gift is due. It is unlocked once that gift is taken, and at any level from 11 on.
bool IsWinStreakUnlocked() {
  const int level = GameData::Level_Show();
  return std::ranges::any_of(ShareClass::giftsData, [level](const DifGift_Data& gift) {
    return gift.rewardType_Out == RewardType_Out::Unlock_Convic &&
           (gift.levelShow < level || (gift.levelShow == level && !GameData::IsLevelGiftDue()));
  });
}

bool IsHeldUp() { return PopupManager::Instance()->ExitOpenPopup() || GameData::IsLevelGiftDue(); }

}  // namespace

void Home::OnCreate() {
  // The resting places are recorded once, before the first entrance moves anything. Read later,
  // they could be taken in mid-slide, and the element would then settle in the wrong place.
  for (const Ref<Node>& element : animRt_Left) {
    slides_.push_back({element, {-175, element->AnchoredPosition().y}, element->AnchoredPosition()});
  }
  for (const Ref<Node>& element : animRt_Right) {
    slides_.push_back({element, {260, element->AnchoredPosition().y}, element->AnchoredPosition()});
  }
  for (const Ref<Node>& element : animRt_Top) {
    slides_.push_back({element, {element->AnchoredPosition().x, 175}, element->AnchoredPosition()});
  }
}

void Home::OnEnable() {
  Splash::isClosed = true;
  SigninPopup::rewardTarTrs = play_Btn;
  // Levels 1 to 3 pass through here without stopping. The return comes before the listeners and
  // Enter(), so none of the hub's own work is begun.
  if (GameData::Level_Show() < kFirstLevel) {
    GameData::BankWonCoins();
    // Even in passing, this scene is drawn once.
    EventManager::TriggerEvent("CutScene", CutscensPopup::MyType::InStart, 0.0);
    ShareClass::GoGame();
    return;
  }
  OnScreenResize();
  InitWinStreak();
  EventManager::StartListening("PlayNew", this, &Home::OnPlayClick);
  EventManager::StartListening("LanguageChange", this, &Home::OnLanguageChange);
  EventManager::StartListening("BackgroundChange", this, &Home::OnBackgroundChange);
  EventManager::StartListening("HeadIconChange", this, &Home::OnHeadIconChange);
  EventManager::StartListening("ClearHome", this, &Home::ClearMyself);
  Start(Enter());
}

void Home::OnFrame() {
  if (BackKey::IsPressed()) Esc_Sys();
  UpdateBusy();
}

void Home::OnScreenResize() { panel->SetOffsetMin({0, AdManager::Instance()->BannerHeight()}); }

void Home::InitWinStreak() {
  // While the streak is locked its count is held at zero, so wins from before the unlocking do not
  // count.
  if (!IsWinStreakUnlocked()) return GameData::SetConseVic_Count(0);
  corVic->node().SetActive(true);
  corVic->Init();
}

Task Home::Enter() {
  Start(EnterAnim());
  Log::Debug("GameData.theLastScene{}{}", GameData::theLastScene, GameData::isAnim_Cutscence);
  const bool afterStartUp = GameData::theLastScene == "Splash";
  // There are three ways in: from the splash, from a scene that left the screen covered, or with
  // no cover. The first two wait below before the cover is lifted.
  const bool covered = afterStartUp || GameData::isAnim_Cutscence;
  if (afterStartUp) {
    EventManager::TriggerEvent("CutScene", CutscensPopup::MyType::Splash, 0.9);
  } else if (covered) {
    EventManager::TriggerEvent("CutScene", CutscensPopup::MyType::InStart, 0.0);
  }
  GameData::theLastScene = "Home";
  GameData::isAnim_Cutscence = true;
  GameData::use_Bomb_Start_Booster = GameData::use_Time_Start_Booster = false;
  OnLanguageChange();
  OnBackgroundChange();
  OnHeadIconChange();
  levelReward->Init();

  if (covered) co_await Seconds(0.6);
  // The player may have pressed play during the wait; opening the cover now would work against the
  // one that Play() is drawing.
  if (!leaving_) EventManager::TriggerEvent("CutScene", CutscensPopup::MyType::InEnd, 0.9);
}

Task Home::EnterAnim() {
  EventManager::TriggerEvent("PlayBtnAnim", false);
  animRt_Home[0]->SetLocalScale(0);
  animRt_Home[1]->SetLocalScale(0);
  tween::Scale(animRt_Home[0], 1, 0.1);
  tween::Scale(animRt_Home[1], 1, 0.1).SetDelay(0.3);
  for (const Slide& slide : slides_) {
    slide.element->SetAnchoredPosition(slide.from);
    tween::Anchored(slide.element, slide.place, 0.3).SetDelay(0.08);
  }
  co_await Seconds(0.3);

  EventManager::TriggerEvent("PlayBtnAnim", true);
  // A due gift is played first and holds back the popups, which would otherwise open over it.
  if (GameData::IsLevelGiftDue()) {
    levelReward->Unlock_Level(1.2f);
    co_await Seconds(1);
  }
  if (!levelReward->isHaveReward() && !leaving_) InitPopupData();
}

void Home::InitPopupData() {
  // The rating goes first, and the sign-in has its chance if that did not open. The flag is
  // cleared in either case, so a sign-in that was passed over is not tried on the next entrance.
  if (!RatePopup::Open() && GameData::IsFirstIn && GameData::Level_Show() >= kFirstSigninLevel) SigninPopup::Open();
  GameData::IsFirstIn = false;
}

void Home::ClearMyself(bool isClear) {
  for (const auto* group : {&animRt_Left, &animRt_Right, &animRt_Top, &animRt_Home}) {
    for (const Ref<Node>& element : *group) element->SetActive(!isClear);
  }
  if (isClear) {
    animRt_Home[1]->SetLocalScale(0);
  } else {
    // Coming back replays the whole entrance, including its check for a due gift and for popups to
    // open.
    Start(EnterAnim());
  }
}

void Home::UpdateBusy() {
  isInAnim_ = leaving_ || IsHeldUp() || BoosterItemManager::Instance()->ExitOpenItem(true);
  for (const Ref<CanvasGroup>& controls : guardedControls) controls->interactable = !isInAnim_;
}

bool Home::BeforeBtn() {
  if (isInAnim_) return false;
  corVic->DisAll();
  // The flag dates from the last frame. Working it out again catches a popup that another button
  // has opened since then.
  UpdateBusy();
  return !isInAnim_;
}

void Home::Open(PopupType type, Coins coins) {
  if (!BeforeBtn()) return;
  SetCoins(coins);
  PopupManager::Instance()->Show(type);
}

void Home::SetCoins(Coins coins) {
  if (coins != Coins::Untouched && GameData::OpenCoins) GameData::OpenCoins->OnHighlightMG(coins == Coins::Lifted);
}

void Home::OnPlayClick() {
  Log::Debug("Home:{}{}=?{}=?{}{}", isInAnim_, PopupManager::Instance()->ExitOpenPopup(), GameData::IsLevelGiftDue(),
             BoosterItemManager::Instance()->ExitOpenItem(true), isInAnim_);
  // A reward that is still flying holds up the other buttons, but not this one.
  BeforeBtn();
  // The result of BeforeBtn() is set aside, and the conditions are tested again without the flying
  // rewards.
  if (leaving_ || IsHeldUp()) return;
  SetCoins(Coins::Lifted);
  GameData::RewindLevel();
  if (GameData::Level() >= GameData::kLastStage) return GameTip::Send(Localized("hint_coming"));
  Start(Play());
}

Task Home::Play() {
  // Set before the first wait, so that a second tap cannot start another departure while the cover
  // closes.
  leaving_ = true;
  co_await CoverScreen();
  ShareClass::GoGame();
}

void Home::OnDailyClick() {
  if (!BeforeBtn()) return;
  SetCoins(Coins::PutBack);
  CalendarPanel::OpenChallenge();
}

void Home::OnUnlockAllClick() {
  if (!BeforeBtn()) return;
  GameData::UnlockAll();
  GameData::SetLevel(GameData::kLastStage);
}

void Home::ClearData() { device::Prefs().DeleteAll(); }

void Home::Esc_Sys() {
  // The order matters: while leaving, the press is refused before it reaches the debounce.
  if (leaving_ || !lastEscTime_.Accept()) return;
  BackKey::Consume();
  const Ref<PopupManager> popups = PopupManager::Instance();
  if (popups->ExitOpenPopup()) {
    popups->Hide();
  } else {
    popups->Show(PopupType::Exit);
  }
}

void Home::OnLanguageChange() {
  GameData::RewindLevel();
  const int level = GameData::Level_Show();
  // Level 1697 still shows its number; 1698 and above show the notice.
  levelText->text = level >= kComingLevel ? "COMING" : Localized("homepage_level", level);
}

void Home::OnBackgroundChange() { BG->sprite = Sprite::Load(ShareClass::BackgroundPicture(GameData::BGIndex())); }

void Home::OnHeadIconChange() { headIcon->sprite = HeadIconPopup::AvatarInUse(); }

}  // namespace quillon
