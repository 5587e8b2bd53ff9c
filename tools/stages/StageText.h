#pragma once

#include <string>

#include "play/stage/LevelData.h"

namespace quillon::stages {

/// A stage as one line of JSON. Numbers are rounded, so play what is parsed from this text and not the original.
std::string StageText(const LevelData& stage);

}  // namespace quillon::stages
