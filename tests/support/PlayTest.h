#pragma once

#include <fmt/format.h>

#include "core/GameData.h"
#include "core/ShareClass.h"
#include "drive/StageInPlay.h"
#include "play/control/GameManagerBase.h"
#include "play/panel/GamePanelBase.h"
#include "play/pieces/Block.h"
#include "play/pieces/Hole.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

namespace quillon {

/// A bar that lies level at (x, 0), drilled 1.2 to either side of its middle.
inline std::string BarAt(float x) {
  return fmt::format(R"({{"layer": 0, "name": "bar", "pos": {{"x": {}, "y": 0}}, "size": {{"x": 3.4, "y": 1}},
                         "holes": [{{"x": -1.2, "y": 0}}, {{"x": 1.2, "y": 0}}]}})",
                     x);
}

/// Two bars side by side, on the screws 0, 1 and 2, 3. Hole 4 lies under the wood of the left one.
inline std::string TwoBars(const std::string& moreHoles = "", const std::string& moreFields = "") {
  return fmt::format(R"({{"blocks": [{}, {}], "screwIndexs": [0, 1, 2, 3] {}, "holes": [
      {{"pos": {{"x": -3.6, "y": 0}}}}, {{"pos": {{"x": -1.2, "y": 0}}}}, {{"pos": {{"x": 1.2, "y": 0}}}},
      {{"pos": {{"x": 3.6, "y": 0}}}}, {{"pos": {{"x": -2.4, "y": 0}}}} {}]}})",
                     BarAt(-2.4f), BarAt(2.4f), moreFields, moreHoles);
}

/// No hole is free.
inline const std::string kStuckStage = TwoBars();
/// The holes 5 to 8 are free and 9 is locked. The key of hole 5 lies below the left bar.
inline const std::string kOpenStage = TwoBars(
    R"(, {"pos": {"x": -3, "y": 4.5}, "key": {"type": 0, "pos": {"x": -3.4, "y": -4.5}}}, {"pos": {"x": -1, "y": 4.5}},
       {"pos": {"x": 1, "y": 4.5}}, {"pos": {"x": 3, "y": 4.5}}, {"pos": {"x": 0, "y": 3}})",
    R"(, "rewardIndexs": [9])");

/// The game in a numbered level, on stages that the test supplies.
class PlayTest : private TempDir, public GameTest {
 protected:
  using Stage = GameManagerBase;

  explicit PlayTest(glm::ivec2 screen = {1080, 1920}, bool developer = false)
      : GameTest({.device = {.assetsDir = Assets(*this, developer), .size = screen}}) {}

  void SupplyStage(int stage, const std::string& text) { Write(fmt::format("Level/Level_{}.json", stage), text); }
  using TempDir::Write;

  /// Starts the game and goes straight into that level, both of whose stages are `stage`.
  void Enter(int level, const std::string& stage = kOpenStage) {
    SupplyStage(2 * level - 2, stage);
    SupplyStage(2 * level - 1, stage);
    SaveAtLevel(level);
    Launch();
    if (game.Scene() != "Game") ShareClass::GoGame();
    game.Tick(2);
  }
  /// The same, up to the first move.
  void Play(int level, const std::string& stage = kOpenStage) {
    Enter(level, stage);
    if (level == 2 || level == 5 || level == 8) {
      AwaitPopup("BoosterDetail");
      Press("OnClickContinue");
    }
    AwaitTurn();
  }

  /// Waits until the stage takes taps and the display has come to rest.
  void AwaitTurn() {
    game.Tick(2);
    Await([&] { return !controller().RefusesTaps() && Has(game.Buttons(), "OnPauseClick"); }, "the player's turn");
    game.Wait(0.5);
  }
  void Tap(int hole) { TapHole(game, hole); }
  void Move(int from, int to) {
    Tap(from);
    game.Wait(0.4);
    Tap(to);
    game.Wait(0.6);
  }
  void AwaitCleared(int count) {
    Await([&] { return Stage::completeCount == count; }, fmt::format("{} cleared boards", count));
  }
  void Use(const std::string& booster) { Press("OnBtnClick:" + booster); }

  GameManagerBase& controller() { return *PlayController(game); }
  Block& board(int index) { return *controller().baseGP->blocks.at(index); }
  Hole& hole(int index) { return *GamePanelBase::holes.at(index); }
  std::vector<int> Screws() { return controller().baseGP->GetAllHoleData().screwIndexs; }

 private:
  static std::string Assets(const TempDir& folder, bool developer) {
    if (developer) folder.Write("settings.json", R"({"developerControls": true})");
    return folder.Path();
  }
};

}  // namespace quillon
