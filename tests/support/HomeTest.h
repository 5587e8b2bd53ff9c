#pragma once

#include <fmt/core.h>

#include "core/GameData.h"
#include "core/GameHooks.h"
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
  /// The same for a player who has nothing more to get, and waits until the buttons answer.
  void Visit(int level) {
    SaveAtLevel(level);
    Relaunch();
    Settle();
  }
  void Relaunch() {
    Engine::IsRunning() ? game.Restart() : game.Launch();
    // Painting the next stage's boards ahead would be most of the time that a launch takes.
    GameHooks::preRenderStage = nullptr;
    GameHooks::keepBuildingBoards = nullptr;
    AwaitScene("Home");
  }
  /// Waits for the screen to come to rest, declining whatever opens by itself.
  void Settle() {
    game.Wait(2);
    Await(
        [&] {
          if (!TopPopup().empty()) {
            game.Wait(2);
            game.Back();
            game.Wait(2);
          }
          return Has(game.Buttons(), "onAddClick");
        },
        "the home screen to rest");
  }
  Holdings Gained() const { return Holdings::Saved() - atEntry; }

  Holdings atEntry;
};

}  // namespace quillon
