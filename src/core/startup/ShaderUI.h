#pragma once

#include "engine/render/Material.h"
#include "engine/scene/PerRun.h"

namespace quillon {

/// The two materials that the celebrations share; loaded at start-up.
struct ShaderUI {
  inline static MaterialPtr& FlowLight = PerRun<MaterialPtr>();
  inline static MaterialPtr& HDR = PerRun<MaterialPtr>();

  static void Load() {
    FlowLight = Material::Load("Material/FlowLight");
    HDR = Material::Load("Material/HDR");
  }
};

}  // namespace quillon
