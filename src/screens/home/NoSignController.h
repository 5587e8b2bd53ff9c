#pragma once

#include "core/GameData.h"
#include "engine/scene/Node.h"

namespace quillon {

/// The sign-in button's badge, which goes away once today's reward has been taken.
class NoSignController : public Component {
  void OnFrame() override { node().SetActive(GameData::IsNewDay() <= 0); }
};

}  // namespace quillon
