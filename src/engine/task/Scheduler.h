#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/task/Task.h"

namespace quillon {

struct RunningTask {
  Task task;
  Ref<Component> owner;
  /// The owner stops all its tasks by moving on to a new epoch.
  std::uint32_t epoch = 0;
  /// The innermost coroutine, which may be one that `task` awaits.
  std::coroutine_handle<> waiting;
  Phase phase = Phase::kFrame;
  std::int64_t wakeTick = 0;
  bool over = false;
};

/// Owns the running tasks and resumes them, oldest first.
class Scheduler {
 public:
  TaskHandle Start(Component& owner, Task task);
  void Resume(Phase phase);
  void Clear() { tasks_.clear(); }

  static bool IsRunning(const RunningTask& task) {
    return !task.over && task.owner && task.owner->taskEpoch_ == task.epoch;
  }

 private:
  friend struct Wait;
  void Run(RunningTask& task);

  std::vector<std::shared_ptr<RunningTask>> tasks_;
  RunningTask* current_ = nullptr;
};

}  // namespace quillon
