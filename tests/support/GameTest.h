#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameHooks.h"
#include "drive/Driver.h"

namespace quillon {

/// The whole game, played by taps on a fresh profile. A callback that throws fails the test.
class GameTest : public ::testing::Test {
 protected:
  explicit GameTest(DriverOptions options = {}) : game(std::move(options)) {}

  void TearDown() override { EXPECT_EQ(game.ErrorCount(), expectedErrors) << "see the log above"; }

  /// Writes the save of a player who has reached that level and taken its gift. Before `Launch`.
  void SaveAtLevel(int level) {
    game.prefs().SetInt("Level", 2 * level - 2);
    game.prefs().SetInt("Level_Reward", level);
  }
  /// Launches the game, or starts it again, and waits for the splash screen to give way.
  void Launch() {
    Engine::IsRunning() ? game.Restart() : game.Launch();
    Await([&] { return game.Scene() != "Splash"; }, "the end of the splash screen");
  }

  /// Starts the game afresh at the home screen, as a player who has reached that level and has nothing more to get,
  /// and waits until the buttons answer.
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
  /// Waits for the home screen to come to rest, declining whatever opens by itself.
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

  /// Runs until the condition holds. If it does not within 30 s the test ends there.
  void Await(const std::function<bool()>& condition, const std::string& what) {
    if (game.WaitUntil(condition, 30)) return;
    throw std::runtime_error("waited in vain for " + what + " in scene " + game.Scene() + " with popups " +
                             ::testing::PrintToString(game.Popups()));
  }
  void AwaitScene(const std::string& scene) {
    Await([&] { return game.Scene() == scene; }, scene);
  }
  /// Waits for that popup to be the top one, and for it to finish opening.
  void AwaitPopup(const std::string& type) {
    Await([&] { return TopPopup() == type; }, type);
    game.Wait(0.4);
  }
  /// Waits until a tap would reach the button, and taps it.
  void Press(const std::string& button) {
    Await([&] { return Has(game.Buttons(), button); }, button);
    game.Press(button);
  }

  std::string TopPopup() { return game.Popups().empty() ? "" : game.Popups().back(); }
  /// The parameter and the value of each analytics event of that name or parameter sent so far.
  std::vector<std::string> Sent(std::string_view nameOrParameter) {
    std::vector<std::string> sent;
    for (const AnalyticsEvent& event : game.platform().Analytics().Events()) {
      if (event.name == nameOrParameter || event.parameter == nameOrParameter) {
        sent.push_back(event.name + " " + event.parameter + " " + event.value);
      }
    }
    return sent;
  }
  bool Shows(const std::string& text) { return Has(game.Texts(), text); }
  static bool Has(const std::vector<std::string>& all, const std::string& one) {
    return std::find(all.begin(), all.end(), one) != all.end();
  }

  Driver game;
  int expectedErrors = 0;
};

}  // namespace quillon
