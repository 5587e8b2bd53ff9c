#pragma once

#include <memory>
#include <mutex>

#include "engine/scene/Object.h"
#include "engine/scene/PerRun.h"

namespace quillon {

/// Base of a plain service that is made on first use and lasts for the run.
template <class T>
class Singleton : public Object {
 public:
  static T& Instance() {
    static std::mutex syslock;
    static auto& instance = PerRun<std::unique_ptr<T>>();
    const std::scoped_lock lock(syslock);
    if (!instance) instance = std::make_unique<T>();
    return *instance;
  }
};

}  // namespace quillon
