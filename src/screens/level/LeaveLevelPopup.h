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
  void OnPlayClick() { Leave(Way::Retry); }

 protected:
  enum class Way { Home, Retry, Tutorial };

  /// A forced interstitial ignores how recently the last one was shown.
  explicit LeaveLevelPopup(bool forcesInterstitial);

  /// Returns to the home screen.
  void GiveUp() { Leave(Way::Home); }
  /// Leaves for the tutorial at once, which goes on to the player's own level.
  void TakeTutorial() { Leave(Way::Tutorial); }
  /// While there is something to lose and the card is turned away, turns it into view, and tells whether it did.
  bool ShowWarningCard();

 private:
  void Leave(Way way);
  static Task ChangeScene(bool retries);
  /// Whichever way a level is left, the player's own level starts again from its first stage, as it does from the
  /// home screen. Answers the first stage of the level replayed from the list, if one is, or else -1.
  static int Rewind();

  bool forcesInterstitial_;
};

}  // namespace quillon
