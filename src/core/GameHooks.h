#pragma once

#include <functional>

#include "engine/scene/PerRun.h"
#include "engine/task/Task.h"

namespace quillon {

class Component;

/// All that the core needs of the layers above it. Content fills the callbacks before the first scene loads.
struct GameHooks {
  /// The stage in play: a stage number, or an index into `GameData::levels()` in the daily challenge and the tutorial.
  /// The play controller knows it as `GameManagerBase::level`.
  inline static int& stageInPlay = PerRun(0);

  /// Draws the images of a stage's boards ahead of play, a board at a time.
  inline static auto& preRenderStage = PerRun(std::function<Task(int stage)>());
  /// Starts the background builder of board images on `host`, unless it is running.
  inline static auto& keepBuildingBoards = PerRun(std::function<void(Component& host)>());
  /// A skin (kind 0 background, 1 board, 2 screw) is now owned: the level map must not go on offering it.
  inline static auto& skinUnlocked = PerRun(std::function<void(int kind, int index)>());
  /// Remembers the month's stars and makes the selected calendar day's stage the stage in play.
  inline static auto& prepareDailyStage = PerRun(std::function<void()>());
  /// Draws and stores the goals of a new day.
  inline static auto& setDailyGoals = PerRun(std::function<void()>());
};

}  // namespace quillon
