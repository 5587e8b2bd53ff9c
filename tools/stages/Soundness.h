#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "play/stage/LevelData.h"

namespace quillon::stages {

/// The first thing that is wrong with how a stage is built, if anything is. Needs no play.
std::optional<std::string> FindFlaw(const LevelData& stage);

/// The same number for two stages whose boards look alike, or like each other's mirror image, whatever their
/// colours and their empty holes.
std::uint64_t Fingerprint(const LevelData& stage);

}  // namespace quillon::stages
