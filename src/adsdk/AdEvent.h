#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace quillon {

namespace utility {
struct Listener;
}

struct EventArgs {};

struct AdLoadedEventArgs : EventArgs {
  std::string Source;
  std::string Id;
};

struct AdErrorEventArgs : EventArgs {
  std::string ErrorMsg;
};

/// One callback of the ad library. Handlers run on the library's thread, in the order in which they were added;
/// any thread may add or remove one at any time.
template <class Args = EventArgs>
class AdEvent {
 public:
  using Handler = std::function<void(utility::Listener& sender, const Args& args)>;

  /// Answers the number to remove the handler by.
  int Add(Handler handler) {
    const std::lock_guard lock(mutex_);
    handlers_.emplace(++lastId_, std::move(handler));
    return lastId_;
  }
  /// For a handler that needs neither sender nor arguments.
  int Add(std::function<void()> handler) {
    return Add([handler = std::move(handler)](utility::Listener&, const Args&) { handler(); });
  }
  void Remove(int id) {
    const std::lock_guard lock(mutex_);
    handlers_.erase(id);
  }

  /// The argument record is made from `fields`, and only for a handler.
  template <class... Fields>
  void Raise(utility::Listener& sender, const Fields&... fields) const {
    for (const auto& entry : Snapshot()) entry.second(sender, MakeArgs(fields...));
  }

 private:
  static Args MakeArgs() { return {}; }
  template <class... Fields>
  static Args MakeArgs(const Fields&... fields) {
    return {{}, fields...};
  }

  std::map<int, Handler> Snapshot() const {
    const std::lock_guard lock(mutex_);
    return handlers_;
  }

  mutable std::mutex mutex_;
  std::map<int, Handler> handlers_;
  int lastId_ = 0;
};

}  // namespace quillon
