#pragma once

#include <functional>
#include <string>

namespace quillon {
class Driver;
}

/// What an orderly player does. Each of these throws if the game does not go along.
namespace quillon::soak {

/// Writes the save of a player who has just won the level before this one, and has yet to get its gift.
void SaveAtLevel(Driver& game, int level, int coins);

/// Waits until a tap would reach the button, taps it, and lets the answer play out.
void Press(Driver& game, const std::string& button);

/// Takes the gifts and declines the offers on the way to a stage, wherever the game stands.
void GoToStage(Driver& game);

/// Launches the game at that level and takes or buys one of everything: the level's gift, the sign-in, the shop's deals
/// and free coins, a skin, a booster in play, the level's coins and the daily challenge's rewards.
/// `paid` is called after each single exchange, and first on the save alone.
void GoShopping(Driver& game, int level, const std::function<void()>& paid);

}  // namespace quillon::soak
