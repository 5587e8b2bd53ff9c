#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace quillon {

/// Runs jobs in order on a thread of its own. Any thread may post.
class WorkQueue {
 public:
  ~WorkQueue() { Stop(); }

  /// Jobs are accepted from now until `Stop`.
  void Start();
  /// Waits for the job in progress and drops the others.
  void Stop();
  void Post(std::function<void()> job);

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> jobs_;
  bool running_ = false;
  std::thread thread_;
};

}  // namespace quillon
