/*
 * Finds or creates the single live instance of a component type on behalf of `SceneSingleton`. A
 * remembered instance is returned at once; otherwise the scene graph is searched with the caller's
 * type test, and only an empty search builds a new node with the caller's factory. The quitting
 * flag is tested first, so a lookup during shutdown gives null even while an instance is still
 * remembered.
 */
#include "core/SceneSingleton.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/platform/Log.h"

namespace quillon::detail {
namespace {

std::string FullName(const std::type_info& type) {
  // The demangler's buffer comes from `malloc`, hence `free` as the deleter. It returns null on
  // failure, and the raw name is used then.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : type.name();
}

std::string ShortName(const std::type_info& type) {
  const std::string name = FullName(type);
  // Without a colon `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name is kept.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace

Component* SingletonSlot::Resolve(const std::type_info& type, Matches matches, Create create) {
  if (applicationIsQuitting) {
    Log::Debug("[Singleton] {} already destroyed on application quit. Won't create again - returning null.",
               FullName(type));
    return nullptr;
  }
  if (instance) return instance.Get();

  Engine& engine = Engine::Current();
  std::vector<Component*> found = engine.root().GetAllInChildren<Component>();
  std::erase_if(found, [&](Component* component) { return !matches(*component); });
  if (found.size() > 1) Log::Warn("[Singleton] {} should never be more than 1 in scene!", ShortName(type));
  if (found.empty()) {
    Node& parent = isGolbal ? engine.persistent() : engine.scene();
    parent.Build("(singleton) " + ShortName(type), [&](Node& node) { instance = create(node); });
  } else {
    instance = found.front();
  }
  return instance.Get();
}

}  // namespace quillon::detail
