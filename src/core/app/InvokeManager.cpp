/*
 * Keeps waiting calls in a list, at most one for each `HandlerId`, and measures their delays in
 * engine ticks.
 */
#include "core/app/InvokeManager.h"

#include <algorithm>

#include "engine/Engine.h"

namespace quillon {

void InvokeManager::OnFrame() {
  const auto isDue = [now = Engine::Current().TickCount()](const CallLate& call) {
    // Strictly greater: at 60 ticks a second, a delay of 0.5 s is due after 31 ticks, not 30.
    return static_cast<double>(now - call.callTick) / kTicksPerSecond > call.delayTime;
  };
  // A handle may change the list, so search it afresh after each.
  for (auto due = std::ranges::find_if(callList_, isDue); due != callList_.end();
       due = std::ranges::find_if(callList_, isDue)) {
    const CallLate call = std::move(*due);
    // Erased before it runs, so that the handle can schedule itself again; `Schedule` would
    // otherwise find it still waiting and refuse.
    callList_.erase(due);
    if (call.id.IsOwnerAlive()) call.handle();
  }
}

void InvokeManager::Schedule(CallLate call) {
  if (std::ranges::find(callList_, call.id, &CallLate::id) != callList_.end()) return;
  call.callTick = Engine::Current().TickCount();
  callList_.push_back(std::move(call));
}

void InvokeManager::Cancel(const HandlerId& id) {
  std::erase_if(callList_, [&](const CallLate& call) { return call.id == id; });
}

void InvokeManager::Restart(const HandlerId& id) {
  const auto call = std::ranges::find(callList_, id, &CallLate::id);
  if (call != callList_.end()) call->callTick = Engine::Current().TickCount();
}

}  // namespace quillon
