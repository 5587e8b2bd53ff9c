#pragma once

#include <string>

#include "engine/ui/Button.h"

namespace quillon {

/// A button that flips a value.
class Toggle : public Button {
 public:
  bool isOn = false;

  /// Binds the handler, which hears the new value, under the given name.
  Toggle& OnChange(std::string name, Callback<bool> handler) {
    OnTap({std::move(name), {this, [this, handler] { handler(isOn = !isOn); }}});
    return *this;
  }
};

}  // namespace quillon
