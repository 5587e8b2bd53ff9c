#include "stages/play/Trial.h"

#include "core/GameData.h"
#include "core/GameHooks.h"
#include "core/app/SceneManager.h"
#include "stages/Curriculum.h"

namespace quillon::stages {

Trial::Trial(const Venue& venue, Pace pace, glm::ivec2 screen)
    : driver_({.device = {.assetsDir = venue.assetsDir, .size = screen}}) {
  // A fresh profile goes straight to the play scene, which reads its stage in the next tick.
  driver_.Launch();
  if (!driver_.WaitUntil([&] { return driver_.Scene() != "Splash"; })) throw PlanFailure("the game does not start");
  const int first = venue.stage.number - venue.movesBefore.has_value();
  GameHooks::stageInPlay = first;
  if (venue.stage.listed) {
    SceneManager::LoadScene(IsTeaching(venue.stage) ? "Guide" : "Daily");
    driver_.Tick();
  } else {
    GameData::SetLevel(first);
  }
  if (venue.movesBefore) PlanPlayer(driver_, pace).Win(*venue.movesBefore);
  player_.emplace(driver_, pace);
  if (player_->Stage() != venue.stage) throw PlanFailure("the game plays " + player_->Stage().Name());
}

}  // namespace quillon::stages
