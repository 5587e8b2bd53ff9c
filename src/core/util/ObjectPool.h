#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

#include "engine/platform/Log.h"

namespace quillon {

/// Hands out reusable objects. The pool owns them, and they keep their address for as long as it lives.
template <class T>
class ObjectPool {
 public:
  using Action = std::function<void(T&)>;

  explicit ObjectPool(Action actionOnGet = {}, Action actionOnRelease = {})
      : actionOnGet_(std::move(actionOnGet)), actionOnRelease_(std::move(actionOnRelease)) {}

  /// The element released last, or a new one.
  T& Get() {
    if (stack_.empty()) stack_.push_back(&elements_.emplace_back());
    T& element = *stack_.back();
    stack_.pop_back();
    if (actionOnGet_) actionOnGet_(element);
    return element;
  }

  /// Takes an element back. Releasing it twice is logged, and it is not pooled twice.
  void Release(T& element) {
    if (std::ranges::find(stack_, &element) != stack_.end()) {
      Log::Error("Internal error. Trying to destroy object that is already released to pool.");
      return;
    }
    if (actionOnRelease_) actionOnRelease_(element);
    stack_.push_back(&element);
  }

  /// How many elements the pool has created.
  int countAll() const { return static_cast<int>(elements_.size()); }

 private:
  std::deque<T> elements_;
  std::vector<T*> stack_;
  Action actionOnGet_;
  Action actionOnRelease_;
};

/// Scratch lists that keep their memory between uses.
template <class T>
class ListPool {
 public:
  /// An empty list.
  static std::vector<T>& Get() { return Pool().Get(); }
  static void Release(std::vector<T>& list) { Pool().Release(list); }

 private:
  // Holds only empty lists, so nothing in it carries over from one run to the next.
  static ObjectPool<std::vector<T>>& Pool() {
    static ObjectPool<std::vector<T>> pool({}, [](std::vector<T>& list) { list.clear(); });
    return pool;
  }
};

}  // namespace quillon
