/*
 * Shows the settings and passes each click on to the store or service that holds the value. The
 * popup keeps no copy of a switch: a handler writes the new value, then ShowSwitches reads all of
 * them back and sets both faces. The scene decides between the play buttons and the privacy
 * button, and the shown level decides on the home button.
 */
#include "screens/settings/SettingPopup.h"

#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/ShareClass.h"
#include "core/app/ApplicationManager.h"
#include "core/language/LanguageService.h"
#include "core/popup/PopupManager.h"
#include "engine/Engine.h"

namespace quillon {
namespace {

/// The first levels follow one another with no way home.
constexpr int kFirstLevelWithHome = 4;
constexpr int kEnglish = 0;
constexpr int kChinese = 1;

void ShowSwitch(const Ref<Node>& on, const Ref<Node>& off, bool isOn) {
  // A switch that is not there is skipped; where `on` is set, `off` must be set too.
  if (!on) return;
  on->SetActive(isOn);
  off->SetActive(!isOn);
}

}  // namespace

void SettingPopup::OnPopupShow() {
  homeBtn->SetActive(GameData::Level_Show() >= kFirstLevelWithHome);
  const bool atHome = Engine::Current().SceneName() == "Home";
  privacyPolicy->SetActive(atHome);
  gameBtns->SetActive(!atHome);
  ShowSwitches();
}

void SettingPopup::ShowSwitches() {
  ShowSwitch(soundOn, soundOff, GameData::Sound());
  ShowSwitch(vibrationOn, vibrationOff, GameData::Vibration());
  ShowSwitch(testOn, testOff, ShareClass::isTest());
  ShowSwitch(testCh, testEn, LanguageService::Instance().CurrentLanguage() == kChinese);
}

void SettingPopup::OnSoundClick() {
  GameData::SetSound(!GameData::Sound());
  ShowSwitches();
}

void SettingPopup::OnVibrationClick() {
  GameData::SetVibration(!GameData::Vibration());
  ShowSwitches();
}

void SettingPopup::OnTestValueChange(bool on) {
  ShareClass::SetIsTest(on);
  // Sent after the flag is stored, because listeners such as TestObj read isTest() when called.
  EventManager::TriggerEvent("TestModeChange");
  ShowSwitches();
}

void SettingPopup::OnLanguage(bool on) {
  LanguageService::Instance().SetCurrentLanguage(on ? kChinese : kEnglish);
  ShowSwitches();
}

void SettingPopup::OnLanguageClick() { PopupManager::Instance()->Show(PopupType::Language); }

// From a level the tutorial costs what going home costs.
void SettingPopup::OnTutorialClick() {
  tutorialAsked_ = true;
  TakeTutorial();
}

void SettingPopup::OnWarningClick() {
  // Without an earlier tutorial click, a tap on the card does nothing here.
  if (tutorialAsked_) OnTutorialClick();
}

void SettingPopup::OnPrivacyPolicyClick() { ApplicationManager::PrivacyPolicy(); }

void SettingPopup::OnContactUs() { ApplicationManager::ContactUs(); }

}  // namespace quillon
