#pragma once

#include <typeinfo>

#include "engine/scene/Node.h"
#include "engine/scene/PerRun.h"

namespace quillon {

namespace detail {

/// The part of `SceneSingleton` that is the same for every type.
struct SingletonSlot {
  using Matches = bool (*)(Component&);
  using Create = Component& (*)(Node&);

  Component* Resolve(const std::type_info& type, Matches matches, Create create);

  Ref<Component> instance;
  bool applicationIsQuitting = false;
  bool isGolbal = true;  ///< An instance that has to be created survives scene changes.
};

}  // namespace detail

/// Base of a service that is a component. Like all of the scene graph, it belongs to the main thread.
template <class T>
class SceneSingleton : public Component {
 public:
  /// The one in the scene, or else a new one that survives scene changes. None once the application is quitting, so
  /// test it in `OnDisable` and `OnDestroy`.
  static Ref<T> Instance() {
    return static_cast<T*>(Slot().Resolve(
        typeid(T), [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; },
        [](Node& node) -> Component& { return node.Add<T>(); }));
  }

  static bool ApplicationIsQuitting() { return Slot().applicationIsQuitting; }
  static void SetApplicationIsQuitting(bool quitting) { Slot().applicationIsQuitting = quitting; }

 protected:
  void OnApplicationQuit() override { SetApplicationIsQuitting(true); }

 private:
  static detail::SingletonSlot& Slot() {
    static auto& slot = PerRun<detail::SingletonSlot>();
    return slot;
  }
};

}  // namespace quillon
