#pragma once

#include "engine/scene/Component.h"

namespace quillon {

/// A decoration that belongs to the first background, and shows only with it.
class Leaf : public Component {
 private:
  void OnCreate() override;
  void OnBackgroundChange();
};

}  // namespace quillon
