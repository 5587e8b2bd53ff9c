/*
 * Drives the game by its buttons as an orderly player would, for the other trials to build on.
 * Every tap goes through Press, which waits for its button and throws if it never comes, so a game
 * that gets stuck ends the trial with a message.
 */
#include "soak/Player.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "core/GameData.h"
#include "drive/Driver.h"
#include "drive/Invariants.h"
#include "drive/PlanPlayer.h"

namespace quillon::soak {

void SaveAtLevel(Driver& game, int level, int coins) {
  // Level goes up by two a level: level 19 is saved as 36. Level_Reward stays one behind the
  // level, which marks the gift as still due.
  game.prefs().SetInt("Level", 2 * level - 2);
  game.prefs().SetInt("Level_Reward", level - 1);
  game.prefs().SetInt("Coin", coins);
}

void Press(Driver& game, const std::string& button) {
  constexpr int kPatience = 40;
  // Looks at once, then after each of up to 40 waits of 0.5, so it gives up after 20 in all.
  for (int tries = 0; std::ranges::count(game.Buttons(), button) == 0; ++tries) {
    if (tries == kPatience) {
      throw std::runtime_error(
          fmt::format("no {} in {} among [{}]", button, game.Scene(), fmt::join(game.Buttons(), ", ")));
    }
    game.Wait(0.5);
  }
  game.Press(button);
  game.Wait(2);
}

void GoToStage(Driver& game) {
  FindWayOut(game);
  if (game.Scene() != "Home") return;
  // From kLastStage on, the stage is reached through the level button instead of the play button.
  if (GameData::Level() < GameData::kLastStage) return Press(game, "OnPlayClick");
  Press(game, "OnLevelClick");
  Press(game, "OnLevelClick");
}

void GoShopping(Driver& game, int level, const std::function<void()>& paid) {
  const auto press = [&](std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) {
      Press(game, button);
      // Called after every tap, even one that pays nothing, so that two exchanges never fall
      // between two calls; the rehearsal of the kills throws if they do.
      paid();
    }
  };
  const auto getOut = [&] {
    FindWayOut(game);
    paid();
  };

  SaveAtLevel(game, level, 20000);
  game.prefs().SetInt("Coin_In_Game", 40);
  game.prefs().SetInt("ResetCount", 0);
  game.prefs().Commit();
  paid();
  game.Launch();
  getOut();

  press({"OnSigninClick", "OnSignClick", "OnClaimClick"});
  getOut();
  press({"OnStoreClick", "OnDailyPurchaseClick:0", "OnDailyPurchaseClick:1", "OnCoinsPurchaseClick:0"});
  getOut();
  press({"OnThemeClick", "OnScrewItemClick:2", "OnCoinClick"});
  getOut();

  press({"OnPlayClick"});
  getOut();
  // With a reset in hand there is nothing to buy, and the tap on the coin button would wait in
  // vain.
  if (GameData::Reset() == 0) press({"OnBtnClick:Reset", "OnCoinBtnClick"});
  press({"OnBtnClick:Reset", "OnResetClick"});
  Solve(game);
  Solve(game);
  paid();
  getOut();

  press({"OnDailyClick"});
  Solve(game);
  game.Wait(5);
  paid();
  press({"OnClaimClick"});
  getOut();
}

}  // namespace quillon::soak
