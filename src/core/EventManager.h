#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "core/HandlerId.h"

namespace quillon {

namespace detail {

/// The type in which an argument crosses the bus, so that `0.9`, `"text"` and `this` match what handlers declare.
template <class T>
struct OnBus {
  using Type = T;
};
template <>
struct OnBus<double> {
  using Type = float;
};
template <class T>
  requires std::convertible_to<T, std::string_view>
struct OnBus<T> {
  using Type = std::string;
};
template <std::derived_from<Object> T>
struct OnBus<T*> {
  using Type = Ref<T>;
};

template <class... Args>
using BusArguments = std::tuple<typename OnBus<std::decay_t<Args>>::Type...>;

}  // namespace detail

/// The bus on which the game's components talk, by event name. Main thread only.
///
///     EventManager::StartListening("ScrewIn", this, &GamePanelBase::OnScrewIn);  // void OnScrewIn(Ref<Hole>)
///     EventManager::TriggerEvent("ScrewIn", hole);
///
/// All handlers and raises of one name have the same argument types; a mismatch throws `std::logic_error`.
class EventManager {
 public:
  /// Appends a member function of the owner, or a lambda. The registration ends with the owner at the latest.
  template <class Owner, class Operation>
  static void StartListening(std::string_view name, Owner* owner, Operation operation) {
    Register(name, HandlerId(owner, operation), BindHandler(owner, operation));
  }

  /// Removes the last registration of that handler, if there is one.
  template <class Operation>
  static void StopListening(std::string_view name, const Object* owner, Operation operation) {
    Remove(name, HandlerId(owner, operation));
  }

  /// Calls, in order, the handlers that are registered at this moment. One that throws ends the raise.
  template <class... Args>
  static void TriggerEvent(std::string_view name, Args&&... args) {
    const detail::BusArguments<Args...> arguments(std::forward<Args>(args)...);
    Raise(name, typeid(arguments), &arguments);
  }

  /// Takes a pointer to the tuple of a raise's arguments.
  using UntypedCall = std::function<void(const void*)>;

 private:
  template <class... Args>
  static void Register(std::string_view name, HandlerId id, std::function<void(Args...)> handler) {
    using Arguments = detail::BusArguments<Args...>;
    Append(name, typeid(Arguments), std::move(id), [handler = std::move(handler)](const void* arguments) {
      std::apply(handler, *static_cast<const Arguments*>(arguments));
    });
  }

  static void Append(std::string_view name, const std::type_info& signature, HandlerId id, UntypedCall call);
  static void Remove(std::string_view name, const HandlerId& id);
  static void Raise(std::string_view name, const std::type_info& signature, const void* arguments);
};

}  // namespace quillon
