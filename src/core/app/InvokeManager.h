#pragma once

#include <vector>

#include "core/HandlerId.h"
#include "core/SceneSingleton.h"

namespace quillon {

/// Runs a member function of an owner, or a lambda, once after a delay. A call ends with its owner.
class InvokeManager : public SceneSingleton<InvokeManager> {
 public:
  /// Does nothing if the same handle is already waiting.
  template <class Owner, class Operation>
  static void Add(Owner* owner, Operation handle, double delayTime) {
    if (const auto self = Instance()) self->Schedule({HandlerId(owner, handle), BindHandler(owner, handle), delayTime});
  }
  template <class Operation>
  static void Remove(const Object* owner, Operation handle) {
    if (const auto self = Instance()) self->Cancel(HandlerId(owner, handle));
  }
  /// Starts the handle's delay again from now.
  template <class Operation>
  static void Reset(const Object* owner, Operation handle) {
    if (const auto self = Instance()) self->Restart(HandlerId(owner, handle));
  }

 private:
  struct CallLate {
    HandlerId id;
    std::function<void()> handle;
    double delayTime = 0;
    std::int64_t callTick = 0;
  };

  void OnFrame() override;
  void Schedule(CallLate call);
  void Cancel(const HandlerId& id);
  void Restart(const HandlerId& id);

  std::vector<CallLate> callList_;
};

}  // namespace quillon
