/*
 * Runs a button's listeners on a click, provided the button itself and the canvas groups around it
 * permit it.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"

namespace quillon {

Button& Button::OnTap(TapHandler handler) {
  handlerName_ = std::move(handler.name);
  AddListener(std::move(handler.action));
  return *this;
}

bool Button::IsInteractable() const { return interactable && IsActiveAndEnabled() && GroupsAllowInteraction(node()); }

void Button::Click() {
  if (!IsInteractable()) return;
  // A listener may bind the button anew.
  for (const Action& listener : std::vector(listeners_)) listener();
}

// Climbs to the root, so one blocking group at any height is enough; a node without a group
// permits.
bool GroupsAllowInteraction(const Node& node) {
  const auto* group = node.Get<CanvasGroup>();
  return (!group || group->interactable) && (!node.Parent() || GroupsAllowInteraction(*node.Parent()));
}

}  // namespace quillon
