#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace quillon::ConfigUtility {

/// Runs on the main thread, every frame, what other threads have queued for a native ad.
class AdHandler : public Component {
 public:
  /// Callable from any thread.
  static void ExecuteOnMainThread(std::function<void()> action);
  void RemoveFromParent() { DestroyComponent(); }

 private:
  void OnFrame() override;
};

}  // namespace quillon::ConfigUtility
