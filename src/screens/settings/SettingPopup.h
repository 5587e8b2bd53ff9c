#pragma once

#include "screens/level/LeaveLevelPopup.h"

namespace quillon {

/// The settings of every scene. In play it also offers to leave the level; at home, the privacy page and the mail.
class SettingPopup : public LeaveLevelPopup {
 public:
  /// The two faces of a switch. One that is not placed has none.
  struct Switch {
    Ref<Node> on, off;

    void Show(bool isOn) const;
  };

  SettingPopup() : LeaveLevelPopup(/*forcesInterstitial=*/false) {}

  Switch sound, vibration;
  /// For developers: the test mode, and Chinese in place of English.
  Switch test, testLanguage;
  /// The buttons shown in play, and those shown at home.
  Ref<Node> gameBtns, privacyPolicy;
  Ref<Node> homeBtn;

  void OnSoundClick();
  void OnVibrationClick();
  void OnLanguageClick();
  void OnTutorialClick();
  void OnHomeClick() { GiveUp(); }
  void OnPrivacyPolicyClick();
  void OnContactUs();
  void OnTestValueChange(bool on);
  void OnLanguage(bool on);

 private:
  void OnPopupShow() override;
  void ShowSwitches();
};

}  // namespace quillon
