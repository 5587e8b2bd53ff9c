#pragma once

#include <fmt/core.h>

#include "core/GameData.h"
#include "support/GameTest.h"

namespace quillon {

/// All that a level's gift can change.
struct Holdings {
  int coins = 0, undos = 0, screwdrivers = 0, bombs = 0, resets = 0, skins = 0, streak = 0;

  static Holdings Saved() {
    const Skin& skin = GameData::skin();
    return {GameData::Coin(),          GameData::Undo(),
            GameData::Screwdriver(),   GameData::Bomb_Block(),
            GameData::Reset(),         static_cast<int>(skin.bg.size() + skin.broad.size() + skin.screw.size()),
            GameData::ConseVic_Count()};
  }
  /// What has been gained since `then`.
  Holdings operator-(const Holdings& then) const {
    return {coins - then.coins,  undos - then.undos,   screwdrivers - then.screwdrivers,
            bombs - then.bombs,  resets - then.resets, skins - then.skins,
            streak - then.streak};
  }
  bool operator==(const Holdings&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Holdings& h) {
    return out << fmt::format("{} coins, {} undos, {} screwdrivers, {} bombs, {} resets, {} skins, streak {}", h.coins,
                              h.undos, h.screwdrivers, h.bombs, h.resets, h.skins, h.streak);
  }
};

/// The game, entered at its home screen.
class HomeTest : public GameTest {
 protected:
  using GameTest::GameTest;

  /// Starts the game afresh as a player who has just won the level before this one, with those coins in it.
  void Reach(int level, int levelCoins = 0) {
    SaveAtLevel(level);
    game.prefs().SetInt("Level_Reward", level - 1);
    game.prefs().SetInt("Coin_In_Game", levelCoins);
    Relaunch();
    atEntry = Holdings::Saved();
  }
  Holdings Gained() const { return Holdings::Saved() - atEntry; }

  Holdings atEntry;
};

}  // namespace quillon
