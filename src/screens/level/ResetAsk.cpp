/*
 * Hides the popup, then raises the event that asks for the reset.
 */
#include "screens/level/ResetAsk.h"

#include "core/EventManager.h"

namespace quillon {

void ResetAsk::OnResetClick() {
  ForceHide();
  EventManager::TriggerEvent("ResetByTool_All");
}

}  // namespace quillon
