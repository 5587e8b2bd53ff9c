/*
 * Keeps named events and calls their handlers with untyped arguments, guarded by a type signature.
 * Append and Remove copy the list, change the copy and store it as a new one, while Raise walks
 * the list it found at the start. Handlers whose owner has died are skipped by Raise and dropped
 * at the next Append or Remove of that name.
 */
#include "core/EventManager.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/scene/PerRun.h"

namespace quillon {
namespace {

struct Handler {
  HandlerId id;
  const std::type_info* signature;
  EventManager::UntypedCall call;
};
using Handlers = std::vector<Handler>;

// A list is never changed, only replaced, so a raise takes its snapshot by sharing it.
auto& eventDictionary = PerRun<std::map<std::string, std::shared_ptr<const Handlers>, std::less<>>>();

Handlers LiveHandlers(std::string_view name) {
  const auto entry = eventDictionary.find(name);
  if (entry == eventDictionary.end()) return {};
  // A copy, because the stored list is const and a raise may be walking it.
  Handlers handlers = *entry->second;
  std::erase_if(handlers, [](const Handler& handler) { return !handler.id.IsOwnerAlive(); });
  return handlers;
}

void Store(std::string_view name, Handlers handlers) {
  // A name without handlers leaves the map, so its next handler may bring a different signature.
  if (handlers.empty()) {
    eventDictionary.erase(std::string(name));
  } else {
    eventDictionary[std::string(name)] = std::make_shared<const Handlers>(std::move(handlers));
  }
}

void CheckSignature(std::string_view name, const Handler& handler, const std::type_info& signature) {
  if (*handler.signature == signature) return;
  throw std::logic_error("type mismatch: the handlers of event \"" + std::string(name) + "\" take other arguments");
}

}  // namespace

void EventManager::Append(std::string_view name, const std::type_info& signature, HandlerId id, UntypedCall call) {
  Handlers handlers = LiveHandlers(name);
  // Checking the first is enough, as every handler got in through this same check. A mismatch
  // throws before Store, so the old list stays as it was.
  if (!handlers.empty()) CheckSignature(name, handlers.front(), signature);
  handlers.push_back({std::move(id), &signature, std::move(call)});
  Store(name, std::move(handlers));
}

void EventManager::Remove(std::string_view name, const HandlerId& id) {
  Handlers handlers = LiveHandlers(name);
  const auto last = std::find_if(handlers.rbegin(), handlers.rend(), [&](const Handler& h) { return h.id == id; });
  // The base of a reverse iterator is one past its element, hence prev. Only the latest match
  // goes: removing A from A, B, A leaves A, B.
  if (last != handlers.rend()) handlers.erase(std::prev(last.base()));
  Store(name, std::move(handlers));
}

void EventManager::Raise(std::string_view name, const std::type_info& signature, const void* arguments) {
  const auto entry = eventDictionary.find(name);
  if (entry == eventDictionary.end()) return;
  // Handlers added during the raise wait for the next one, and those removed during it are still
  // called if their owner lives.
  const std::shared_ptr<const Handlers> snapshot = entry->second;
  for (const Handler& handler : *snapshot) {
    // Asked just before each call, since an earlier handler may have destroyed this one's owner.
    if (!handler.id.IsOwnerAlive()) continue;
    // The arguments are a bare pointer, so the types must match before the call reads them.
    CheckSignature(name, handler, signature);
    handler.call(arguments);
  }
}

}  // namespace quillon
