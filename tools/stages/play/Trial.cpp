#include "stages/play/Trial.h"

#include "core/GameData.h"
#include "core/GameHooks.h"
#include "core/app/SceneManager.h"
#include "play/control/GameManagerBase.h"
#include "stages/Curriculum.h"
#include "stages/StageText.h"

namespace quillon::stages {

Trial::Trial(const Venue& venue, Pace pace, glm::ivec2 screen)
    : driver_({.device = {.assetsDir = venue.assetsDir, .size = screen}}) {
  driver_.Launch();
  // Painting boards ahead of play would cost more than the play itself.
  GameHooks::preRenderStage = {};
  GameHooks::keepBuildingBoards = {};

  // A fresh profile goes from the splash screen straight to the play scene, and plays the stage that it is given.
  const int first = venue.stage.number - venue.movesBefore.has_value();
  const auto started = [&] {
    GameHooks::stageInPlay = venue.stage.listed ? 0 : first;
    return driver_.Scene() != "Splash";
  };
  if (!driver_.WaitUntil(started)) throw PlanFailure("the game does not start");
  if (venue.stage.listed) {
    driver_.Tick();
    GameHooks::stageInPlay = first;
    SceneManager::LoadScene(IsTeaching(venue.stage) ? "Guide" : "Daily");
    driver_.Tick();
  } else {
    GameData::SetLevel(first);
  }

  if (venue.movesBefore) PlanPlayer(driver_, pace).Win(*venue.movesBefore);
  player_.emplace(driver_, pace);
  const int number = venue.stage.number;
  const LevelData wanted = venue.stage.listed ? GameData::levels().at(number).CopyForPlay() : LevelData::Load(number);
  if (StageText(GameManagerBase::levelData) != StageText(wanted)) throw PlanFailure("the game plays another stage");
}

}  // namespace quillon::stages
