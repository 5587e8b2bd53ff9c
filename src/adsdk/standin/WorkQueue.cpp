/*
 * Keeps jobs in a locked queue for one worker thread, which sleeps until there is a job or
 * running_ turns false.
 */
#include "adsdk/standin/WorkQueue.h"

#include "engine/platform/Log.h"

namespace quillon {

void WorkQueue::Start() {
  const std::lock_guard lock(mutex_);
  if (running_) return;
  running_ = true;
  thread_ = std::thread(&WorkQueue::Run, this);
}

void WorkQueue::Stop() {
  {
    const std::lock_guard lock(mutex_);
    running_ = false;
    jobs_.clear();
  }
  changed_.notify_one();
  // Joined with the lock released, because Run needs it to see running_. A job must not call Stop,
  // as a thread cannot join itself.
  if (thread_.joinable()) thread_.join();
}

void WorkQueue::Post(std::function<void()> job) {
  const std::lock_guard lock(mutex_);
  if (!running_) return;
  jobs_.push_back(std::move(job));
  changed_.notify_one();
}

void WorkQueue::Run() {
  for (;;) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !running_ || !jobs_.empty(); });
    if (!running_) return;
    const auto job = std::move(jobs_.front());
    jobs_.pop_front();
    // Unlocked while the job runs, so that it can post more.
    lock.unlock();
    try {
      job();
    } catch (const std::exception& error) {
      Log::Error("{}", error.what());
    }
  }
}

}  // namespace quillon
