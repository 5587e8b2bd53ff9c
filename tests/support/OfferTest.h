#pragma once

#include "support/PlayTest.h"

namespace quillon {

/// A level in play, for the popups that take the player's coins or lead out of it.
class OfferTest : public PlayTest {
 protected:
  /// Two taps, as from a nervous finger.
  void PressTwice(const std::string& button) {
    Press(button);
    game.Press(button);
  }
  /// Plays until a board has fallen and paid its coins.
  void EarnCoins() {
    Move(2, 7);
    Move(3, 8);
    AwaitCleared(1);
    game.Wait(3);
  }
  /// Waits for the play scene to be built anew.
  void AwaitRestart() {
    const Ref<GameManagerBase> old = controller();
    Await([&] { return !old; }, "the level to restart");
    AwaitTurn();
  }
  int FailuresReported() {
    return static_cast<int>(
        std::ranges::count(game.platform().Analytics().Events(), "LevelFailed", &AnalyticsEvent::name));
  }
};

}  // namespace quillon
