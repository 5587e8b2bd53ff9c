#pragma once

#include "play/stage/LevelData.h"
#include "stages/layout/Geometry.h"

namespace quillon::stages {

constexpr float kStandardCamera = LevelData::kReferenceCameraSize;

/// Half the size of the panel inside its frame, which grows with the camera.
inline Point PanelReach(float cameraSize) { return Point(4.3f, 5.825f) * cameraSize / kStandardCamera; }

}  // namespace quillon::stages
