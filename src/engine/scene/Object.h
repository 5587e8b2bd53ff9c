#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <typeinfo>
#include <utility>

namespace quillon {

/// Base of everything that can be referred to weakly. Main thread only.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

 private:
  friend class Lifeline;
  struct Anchor {
    int holders = 1;
    bool alive = true;
  };
  mutable Anchor* anchor_ = nullptr;
};

/// Tells whether an object still exists, without keeping it alive.
class Lifeline {
 public:
  Lifeline() = default;
  explicit Lifeline(const Object* object);
  Lifeline(const Lifeline& other) : anchor_(other.anchor_) {
    if (anchor_) ++anchor_->holders;
  }
  Lifeline(Lifeline&& other) noexcept : anchor_(std::exchange(other.anchor_, nullptr)) {}
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(anchor_, other.anchor_);
    return *this;
  }
  ~Lifeline() {
    if (anchor_) Release();
  }

  bool IsAlive() const { return anchor_ && anchor_->alive; }

 private:
  void Release();

  Object::Anchor* anchor_ = nullptr;
};

[[noreturn]] void ThrowEmptyRef();

/// A weak reference: reads as none once its target is gone. Following an empty one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) : lifeline_(target), target_(target) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U& target) : Ref(&target) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return lifeline_.IsAlive() ? target_ : nullptr; }
  T* operator->() const {
    if (!lifeline_.IsAlive()) ThrowEmptyRef();
    return target_;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return lifeline_.IsAlive(); }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  Lifeline lifeline_;
  T* target_ = nullptr;
};

/// A callback that ends with its owner, so it may capture the owner's `this`. Calling an empty one does nothing.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(const Object* owner, std::function<void(Args...)> body) : owner_(owner), body_(std::move(body)) {}

  explicit operator bool() const { return owner_.IsAlive() && body_; }
  void operator()(Args... args) const {
    if (!*this) return;
    // The body may replace the very callback that holds it.
    const auto body = body_;
    body(std::forward<Args>(args)...);
  }

 private:
  Lifeline owner_;
  std::function<void(Args...)> body_;
};

using Action = Callback<>;

}  // namespace quillon
