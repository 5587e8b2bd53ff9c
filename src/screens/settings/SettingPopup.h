#pragma once

#include "screens/level/LeaveLevelPopup.h"

namespace quillon {

/// The settings of every scene. In play it also offers to leave the level; at home, the privacy page and the mail.
class SettingPopup : public LeaveLevelPopup {
 public:
  SettingPopup() : LeaveLevelPopup(/*forcesInterstitial=*/false) {}

  /// The two faces of each switch.
  Ref<Node> soundOn, soundOff, vibrationOn, vibrationOff;
  /// For developers: the test mode, and Chinese in place of English. A release has neither switch.
  Ref<Node> testOn, testOff, testCh, testEn;
  /// The buttons shown in play, and those shown at home.
  Ref<Node> gameBtns, privacyPolicy;
  Ref<Node> homeBtn;

  void OnSoundClick();
  void OnVibrationClick();
  void OnLanguageClick();
  void OnTutorialClick();
  /// The warning card, once the tutorial has raised it, goes on to the tutorial.
  void OnWarningClick();
  void OnHomeClick() { GiveUp(); }
  void OnPrivacyPolicyClick();
  void OnContactUs();
  void OnTestValueChange(bool on);
  void OnLanguage(bool on);

 private:
  void OnPopupShow() override;
  void ShowSwitches();

  bool tutorialAsked_ = false;
};

}  // namespace quillon
