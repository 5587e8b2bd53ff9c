#pragma once

#include "core/popup/Popup.h"

namespace quillon {

/// A plain notice of a lost level. No flow opens it: a lost stage gets a continue offer.
class DefeatedPopup : public Popup {};

}  // namespace quillon
