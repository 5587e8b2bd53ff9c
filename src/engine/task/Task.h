#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace quillon {

/// A timed sequence, written as a coroutine. Hand it to `Component::Start`, or `co_await` it from another task.
///
/// Pass what it needs as parameters by value: neither references nor a lambda's captures live in the coroutine.
class [[nodiscard]] Task {
 public:
  struct promise_type {
    struct ResumeCaller {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
        return self.promise().caller;
      }
      void await_resume() noexcept {}
    };

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Task() = default;
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Task& operator=(Task&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Task() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return !handle_; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  friend class Scheduler;
  explicit Task(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
};

/// The points of a tick at which tasks go on.
enum class Phase { kPhysicsStep, kFrame, kEndOfFrame };

/// What a task waits for.
struct [[nodiscard]] Wait {
  Phase phase;
  int ticks;

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const {}
};

/// The number of ticks after which the seconds have passed.
int TicksFor(double seconds);

/// Ends on the first tick at which the seconds have passed, and never on the same tick.
Wait Seconds(double seconds);
inline Wait NextFrame() { return {Phase::kFrame, 1}; }
inline Wait EndOfFrame() { return {Phase::kEndOfFrame, 0}; }
inline Wait NextPhysicsStep() { return {Phase::kPhysicsStep, 1}; }

struct RunningTask;

/// Refers to a started task, without owning it.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<RunningTask> task) : task_(std::move(task)) {}

  bool IsRunning() const;
  /// A task that stops itself still runs up to its next wait.
  void Stop();

 private:
  std::weak_ptr<RunningTask> task_;
};

}  // namespace quillon
