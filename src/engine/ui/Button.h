#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace quillon {

/// What a button does, with the name by which tools and tests know the button.
struct TapHandler {
  std::string name;
  Action action;

  /// Tells apart buttons that share a handler: "OnBtnClick:Undo".
  TapHandler As(const std::string& suffix) const { return {name + ":" + suffix, action}; }
};

template <class Owner, class Call, class... Numbers>
TapHandler MakeTapHandler(const char* name, Owner& owner, Call call, Numbers... arguments) {
  return {(std::string(name) + ... + (":" + std::to_string(arguments))),
          {&owner, [&owner, call, arguments...] { call(owner, arguments...); }}};
}

/// Binds a method, and optionally a number for it: `HANDLER(store, OnDailyPurchaseClick, 1)`.
#define HANDLER(owner, method, ...) \
  ::quillon::MakeTapHandler(#method, owner, [](auto& o, auto... a) { o.method(a...); } __VA_OPT__(, ) __VA_ARGS__)

/// Answers taps on any raycast-target graphic on or below its node.
class Button : public Component, public PointerHandler {
 public:
  bool interactable = true;

  /// Adds the handler and takes its name.
  Button& OnTap(TapHandler handler);
  /// Adds an effect that goes with the handler, such as a click sound.
  void AddListener(Action listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  const std::string& HandlerName() const { return handlerName_; }

  /// Live, interactable, and in no group that is not.
  bool IsInteractable() const;
  /// Does what a tap does, if the button is interactable.
  void Click();

  void OnPointerClick(const PointerEvent&) override { Click(); }

 private:
  std::string handlerName_;
  std::vector<Action> listeners_;
};

/// False when a canvas group on or above the node is not interactable.
bool GroupsAllowInteraction(const Node& node);

}  // namespace quillon
