/*
 * Runs coroutine tasks by the engine's tick count. A started task runs at once up to its first
 * wait, which records in the current task the coroutine to resume, the phase and the wake tick.
 * Each pass over a phase then resumes the tasks that are due, and the end-of-frame pass also drops
 * those that are over.
 */
#include "engine/task/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace quillon {

// The allowance keeps 0.1f, which is a hair above a tenth, at 6 ticks.
int TicksFor(double seconds) { return static_cast<int>(std::ceil(seconds * kTicksPerSecond - 1e-3)); }

Wait Seconds(double seconds) { return {Phase::kFrame, std::max(TicksFor(seconds), 1)}; }

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
  Engine& engine = Engine::Current();
  RunningTask& task = *engine.scheduler().current_;
  task.waiting = waiting;
  task.phase = phase;
  task.wakeTick = engine.TickCount() + ticks;
}

bool TaskHandle::IsRunning() const {
  const auto task = task_.lock();
  return task && Scheduler::IsRunning(*task);
}

void TaskHandle::Stop() {
  if (const auto task = task_.lock()) task->over = true;
}

TaskHandle Scheduler::Start(Component& owner, Task task) {
  if (!task.handle_) return {};
  // Read before the move below, which leaves the task's own handle null.
  const std::coroutine_handle<> entry = task.handle_;
  const auto started = std::make_shared<RunningTask>(RunningTask{std::move(task), owner, owner.taskEpoch_, entry});
  tasks_.push_back(started);
  Run(*started);
  return TaskHandle(started);
}

void Scheduler::Resume(Phase phase) {
  const std::int64_t now = Engine::Current().TickCount();
  // Tasks started in this pass have had their first step already.
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
    // Refers to the task itself, not to its slot in the vector, so it stays valid when the resumed
    // task starts others and the vector grows.
    RunningTask& task = *tasks_[i];
    if (task.phase == phase && task.wakeTick <= now && IsRunning(task)) Run(task);
  }
  if (phase == Phase::kEndOfFrame) std::erase_if(tasks_, [](const auto& task) { return !IsRunning(*task); });
}

void Scheduler::Run(RunningTask& task) {
  // A task may start another in the middle of its step; putting the outer one back lets its next
  // wait record itself in the right task.
  RunningTask* const outer = std::exchange(current_, &task);
  task.waiting.resume();
  current_ = outer;
  if (!task.task.handle_.done()) return;
  task.over = true;
  // Rethrows, inside the guard, an exception that the finished coroutine stored.
  Engine::Guard([&] { task.task.await_resume(); });
}

}  // namespace quillon
