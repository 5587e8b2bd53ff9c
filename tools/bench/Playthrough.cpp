/*
 * Drives a game on a throwaway profile to a chosen stage and on to the end of its level, for the
 * measures to time. `ReachStage` launches the game and must come first; `FinishLevel` carries on
 * from there. Waits that run out end in an exception.
 */
#include "bench/Playthrough.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "core/GameData.h"
#include "drive/PlanPlayer.h"
#include "drive/StageInPlay.h"
#include "engine/physics/Rigidbody2D.h"
#include "play/control/GameManagerBase.h"
#include "play/panel/GamePanelBase.h"
#include "play/pieces/Block.h"

namespace quillon::bench {
namespace {

/// Long enough for every entrance and reward on the home screen to play out.
constexpr double kSecondsAtHome = 5;

}  // namespace

int LargestStage() {
  Driver game;
  game.Launch();  // Stages are read by a running game.
  const AssetFiles& files = game.platform().Files();
  // Tuples compare from the left, so boards decide first, then holes, then the stage number: 12
  // boards with 5 holes beat 11 with 30.
  std::tuple<std::size_t, std::size_t, int> largest;
  for (const std::string& file : files.List("Level")) {
    const LevelData stage = LevelData::Parse(files.ReadText(file), file);
    // For "Level_38.json" the text after the underscore is "38.json", and `stoi` stops at the dot.
    const int number = std::stoi(file.substr(file.find('_') + 1));
    largest = std::max(largest, {stage.blocks.size(), stage.holes.size(), number});
  }
  return std::get<int>(largest);
}

Playthrough::Profile::Profile() : folder(std::filesystem::temp_directory_path() / "quillon-bench-XXXXXX") {
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
}

Playthrough::Profile::~Profile() {
  std::error_code ignored;
  // The error code keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(folder, ignored);
}

Playthrough::Playthrough(int stage, glm::ivec2 screen)
    : stage_(stage), game_({.device = {.profileDir = profile_.folder, .size = screen}}) {
  // A level has two stages and starts at the even one. Stage 39 is saved as 38, with the reward
  // mark at 39 / 2 + 1 = 20.
  game_.prefs().SetInt("Level", stage - stage % 2);
  game_.prefs().SetInt("Level_Reward", stage / 2 + 1);
}

void Playthrough::ReachStage() {
  game_.Launch();
  Await("Home");
  game_.Wait(kSecondsAtHome);
  for (int tries = 0; tries < 3 && !game_.Popups().empty(); ++tries) {
    game_.Back();
    game_.Wait(2);
  }
  game_.Press("OnPlayClick");
  Await("Game");
  if (PlanPlayer(game_).Stage().number == stage_) return;
  // An odd stage is reached by solving the one before it.
  Solve(game_);
  if (PlanPlayer(game_).Stage().number != stage_) throw std::runtime_error("the stage was not reached");
}

void Playthrough::FinishLevel() {
  // The level shown moves on only when both stages are won, so an even stage takes another round
  // for its partner.
  while (GameData::Level_Show() == stage_ / 2 + 1) {
    Solve(game_);
    game_.Wait(1);
  }
  Await("Home");
  game_.Wait(kSecondsAtHome);
}

bool Playthrough::IsMidPlay() {
  const GameManagerBase* controller = PlayController(game_);
  if (!controller || GameManagerBase::level != stage_) return false;
  const auto moves = [](const Ref<Block>& board) {
    return board->node().IsActive() && board->isDynamic() && board->rb2d->Velocity() != Vec2(0);
  };
  // Play counts up to half of the target: with 7 boards to clear, up to 3 cleared.
  return 2 * GameManagerBase::completeCount <= GameManagerBase::target &&
         std::ranges::any_of(controller->baseGP->blocks, moves);
}

void Playthrough::CheckSound() const {
  if (game_.ErrorCount() > 0) throw std::runtime_error("the game reported errors");
}

void Playthrough::Await(const std::string& scene) {
  if (!game_.WaitUntil([&] { return game_.Scene() == scene; })) throw std::runtime_error("never reached " + scene);
}

}  // namespace quillon::bench
