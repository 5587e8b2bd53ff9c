#pragma once

#include "core/popup/Popup.h"

namespace quillon {

/// Asks before the reset booster is spent.
class ResetAsk : public Popup {
 public:
  void OnResetClick();
};

}  // namespace quillon
