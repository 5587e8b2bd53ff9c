#pragma once

#include <optional>
#include <string>

#include "drive/Driver.h"
#include "drive/PlanPlayer.h"

namespace quillon::stages {

/// Where the game finds the stage to be played.
struct Venue {
  StageId stage;
  std::string assetsDir;  ///< Searched before the packaged assets.
  /// With these, the stage before is won first, and this one follows in place.
  std::optional<std::vector<Move>> movesBefore;
};

/// The real game on a fresh profile, brought to where one stage takes its first tap. There is one at a time.
class Trial {
 public:
  explicit Trial(const Venue& venue, Pace pace = {}, glm::ivec2 screen = {1080, 1920});

  Driver& driver() { return driver_; }
  PlanPlayer& player() { return *player_; }

 private:
  Driver driver_;
  std::optional<PlanPlayer> player_;
};

}  // namespace quillon::stages
