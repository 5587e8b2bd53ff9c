#pragma once

#include "drive/Driver.h"

namespace quillon::bench {

/// The numbered stage with the most boards, and of those the one with the most holes.
int LargestStage();

/// A player whose save stands at the level of one stage, with a profile on disk as the real game has.
class Playthrough {
 public:
  Playthrough(int stage, glm::ivec2 screen);
  /// Starts the game and plays by taps, through the home screen, until the stage takes taps.
  void ReachStage();
  /// Wins what is left of the level, and watches the celebration and the home screen's reward.
  void FinishLevel();

  /// The stage has at least half its boards left, and one of them is swinging or falling.
  bool IsMidPlay();
  /// Throws if a callback has, since the figures of a broken game mean nothing.
  void CheckSound() const;

  Driver& game() { return game_; }

 private:
  struct Profile {
    Profile();
    ~Profile();
    std::string folder;
  };

  void Await(const std::string& scene);

  int stage_;
  Profile profile_;
  Driver game_;
};

}  // namespace quillon::bench
