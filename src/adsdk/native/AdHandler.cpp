/*
 * Passes work from any thread to the main thread through one locked queue, which all handlers
 * share and empty in order of arrival.
 */
#include "adsdk/native/AdHandler.h"

#include <deque>
#include <mutex>

#include "engine/Engine.h"

namespace quillon::ConfigUtility {
namespace {

std::mutex queueMutex;
auto& executeOnMainThreadQueue = PerRun<std::deque<std::function<void()>>>();

}  // namespace

void AdHandler::ExecuteOnMainThread(std::function<void()> action) {
  const std::lock_guard lock(queueMutex);
  executeOnMainThreadQueue.push_back(std::move(action));
}

void AdHandler::OnFrame() {
  for (;;) {
    std::unique_lock lock(queueMutex);
    if (executeOnMainThreadQueue.empty()) return;
    const auto action = std::move(executeOnMainThreadQueue.front());
    executeOnMainThreadQueue.pop_front();
    // Unlocked before the call, so that an action can queue another without deadlock; this same
    // loop then runs it.
    lock.unlock();
    Engine::Guard(action);
  }
}

}  // namespace quillon::ConfigUtility
