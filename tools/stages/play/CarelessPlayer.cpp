#include "stages/play/CarelessPlayer.h"

#include "play/control/GameManagerBase.h"
#include "stages/play/Position.h"

namespace quillon::stages {
namespace {

/// With no hole free the player waits this long before giving up, and gives up anyway when the clock would.
constexpr double kPatience = 3, kLongestPlay = 180;

float Appeal(const Position& position, const Position::Spot& screw) {
  float appeal = 0.05f;
  for (int board : screw.through) appeal += position.boards[board].pins == 1 ? 12 : 1;
  for (int board : screw.against) appeal += position.boards[board].pins == 0 ? 6 : 0;
  return appeal;
}

template <class Weight>
int Draw(const Position& position, Dice& dice, Weight weight) {
  int chosen = -1;
  float total = 0;
  for (int i = 0; i < std::ssize(position.holes); ++i) {
    const float share = weight(position.holes[i]);
    total += share;
    if (share > 0 && dice.Chance(share / total)) chosen = i;
  }
  return chosen;
}

}  // namespace

bool CarelessPlayerWins(const Venue& venue, Dice& dice) {
  Trial trial(venue);
  PlanPlayer& player = trial.player();
  while (!player.Won() && !player.controller().gameover && player.Seconds() < kLongestPlay) {
    try {
      if (Position::Of(player).FreeHoles() == 0 && player.AwaitWin(kPatience)) break;
      const Position position = Position::Of(player);
      if (position.FreeHoles() == 0) break;
      player.Play({Draw(position, dice, [&](const auto& hole) { return hole.screw ? Appeal(position, hole) : 0; }),
                   Draw(position, dice, [](const auto& hole) {
                     return !hole.free ? 0 : hole.through.empty() ? 1 : 0.1f;
                   })});
    } catch (const PlanFailure&) {
      // A refused move costs this player nothing but time.
    }
  }
  return player.Won();
}

}  // namespace quillon::stages
