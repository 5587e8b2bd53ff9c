#pragma once

#include "core/ads/AdManager.h"
#include "core/popup/Popup.h"

namespace quillon {

class Lose_InGameItem;

/// Base of the popups from which the player can retry the level or give it up.
///
/// While there is something to lose, the first tap only flips the warning card. A popup that leaves stays on screen,
/// deaf, until the scene changes.
class LeaveLevelPopup : public Popup {
 public:
  Ref<Lose_InGameItem> loseInGame;

  /// Plays the shown level again from its first stage.
  void OnPlayClick() { Leave(InterType::Retry); }

 protected:
  /// A forced interstitial ignores how recently the last one was shown.
  explicit LeaveLevelPopup(bool forcesInterstitial);

  /// Returns to the home screen.
  void GiveUp() { Leave(InterType::GiveUp); }
  /// While there is something to lose and the card is turned away, turns it into view, and tells whether it did.
  bool ShowWarningCard();

 private:
  void Leave(InterType way);
  static Task ChangeScene(InterType way);

  bool forcesInterstitial_;
};

}  // namespace quillon
