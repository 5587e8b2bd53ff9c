#pragma once

#include "core/Device.h"
#include "core/popup/Popup.h"
#include "engine/platform/Platform.h"

namespace quillon {

/// Asks before the application quits.
class ExitPopup : public Popup {
 public:
  void OnExitClick() { device::Current().Quit(); }
};

}  // namespace quillon
