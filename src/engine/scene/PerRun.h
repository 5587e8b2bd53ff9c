#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace quillon {

namespace detail {
void AddRunReset(std::function<void()> reset);
/// Puts every `PerRun` variable back to its first value; the engine calls it as it ends.
void ResetRunState();
}  // namespace detail

/// Storage for a static that belongs to one run of the game: `inline static int& level = PerRun(0);`.
/// It starts afresh with every engine, so one process can launch the game again and again, as tests and tools do.
template <class T>
T& PerRun(T initial) {
  auto slot = std::make_shared<T>(initial);
  detail::AddRunReset([slot, initial] { *slot = initial; });
  return *slot;
}

/// The same for a default-constructed value, which need be neither copyable nor movable.
template <class T>
T& PerRun() {
  auto slot = std::make_shared<T>();
  detail::AddRunReset([slot] {
    std::destroy_at(slot.get());
    std::construct_at(slot.get());
  });
  return *slot;
}

}  // namespace quillon
