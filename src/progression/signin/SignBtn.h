#pragma once

#include "core/GameData.h"
#include "engine/scene/Node.h"

namespace quillon {

/// Keeps the sign-in button out of sight for the first two levels.
class SignBtn : public Component {
 private:
  void OnCreate() override { node().SetActive(GameData::Level_Show() > 2); }
};

}  // namespace quillon
