#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/Object.h"

namespace quillon {

/// What makes two handlers the same one: their owner, and its member function or the place where a lambda is written.
class HandlerId {
 public:
  template <class Operation>
  HandlerId(const Object* owner, const Operation& operation) : owner_(owner), type_(&typeid(Operation)) {
    if constexpr (std::is_member_function_pointer_v<Operation>) {
      static_assert(sizeof operation <= sizeof member_);
      std::memcpy(member_.data(), &operation, sizeof operation);
    }
  }

  bool IsOwnerAlive() const { return static_cast<bool>(owner_); }
  bool operator==(const HandlerId& other) const {
    return owner_ == other.owner_ && *type_ == *other.type_ && member_ == other.member_;
  }

 private:
  Ref<const Object> owner_;
  const std::type_info* type_;
  std::array<char, 2 * sizeof(void*)> member_{};
};

/// A member function of the owner, or a lambda, as a plain function.
template <class Owner, class Class, class Result, class... Args>
std::function<void(Args...)> BindHandler(Owner* owner, Result (Class::*method)(Args...)) {
  return std::bind_front(method, owner);
}
template <class Owner, class Class, class Result, class... Args>
std::function<void(Args...)> BindHandler(Owner* owner, Result (Class::*method)(Args...) const) {
  return std::bind_front(method, owner);
}
template <class Lambda>
  requires std::is_class_v<Lambda>
auto BindHandler(const Object* /*owner*/, Lambda lambda) {
  return std::function(std::move(lambda));
}

}  // namespace quillon
