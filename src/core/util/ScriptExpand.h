#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/render/Material.h"
#include "engine/tween/Tween.h"

namespace quillon {

class Camera;
class Graphic;

/// Values by name, as "FlyCoinAnim" carries them: `Payload{{"coin", 500}, {"hide", 0.5f}}`.
using Payload = std::map<std::string, std::variant<int, float, Vec3>, std::less<>>;

namespace ScriptExpand {

/// Draws the object and all below it at that sorting order: 101 lifts it above the dimming mask. Taps follow the
/// drawing order, so it stays clickable. Does nothing for an object that is gone.
void Highlight(const Ref<Node>& object, int order);
/// Lets the object sort with its surroundings again.
void Nolight(const Ref<Node>& object);
/// The same pair for a button that is lifted to be tapped; a second `Recover` does no harm.
inline void HighlightGR(const Ref<Node>& object, int order) { Highlight(object, order); }
inline void Recover(const Ref<Node>& object) { Nolight(object); }

/// Whether any of the graphic's bounding box is in the camera's view.
bool IsVisibleFrom(const Graphic& renderer, const Camera& camera);

/// Tweens the material's brightness to 2 to the power of `intensity`; 0 is normal.
Tween DoIntensity(const MaterialPtr& material, float intensity, double duration);

/// The value under the key, or `back` if there is none. Throws if it is not exactly a `T`.
template <class T>
T Get(const Payload& payload, std::string_view key, T back) {
  const auto entry = payload.find(key);
  return entry == payload.end() ? back : std::get<T>(entry->second);
}

}  // namespace ScriptExpand
}  // namespace quillon
