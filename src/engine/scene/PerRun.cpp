/*
 * Keeps one process-wide list of reset functions and runs them in the order they were added.
 */
#include "engine/scene/PerRun.h"

#include <deque>

namespace quillon::detail {
namespace {

// Made on first use, so variables initialized before main can already register here.
std::deque<std::function<void()>>& Resets() {
  static std::deque<std::function<void()>> resets;
  return resets;
}

}  // namespace

void AddRunReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetRunState() {
  for (std::size_t i = 0; i < Resets().size(); ++i) Resets()[i]();
}

}  // namespace quillon::detail
