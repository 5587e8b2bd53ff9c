/*
 * Starts hidden, then follows the flag that "ScreenClick" carries; a tap only sends false, and the
 * mask hides through its own listener.
 */
#include "screens/widgets/ScreenMask.h"

#include "core/EventManager.h"
#include "engine/scene/Node.h"

namespace quillon {

void ScreenMask::OnCreate() {
  node().SetActive(false);
  EventManager::StartListening("ScreenClick", this, &ScreenMask::OnScreenClick);
}

void ScreenMask::OnClick() { EventManager::TriggerEvent("ScreenClick", false); }

void ScreenMask::OnScreenClick(bool show) { node().SetActive(show); }

}  // namespace quillon
