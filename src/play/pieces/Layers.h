#pragma once

#include "play/stage/LevelData.h"

namespace quillon {

/// The physics layers of the panel.
namespace layers {

inline constexpr int kScrew = 1;
inline constexpr int kScrewArea = 2;  ///< The trigger round a screw, which a raised board has to leave.
inline constexpr int kHoleTap = 3;
inline constexpr int kKey = 4;
inline constexpr int kDrilledHole = 15;
/// Added to a board's layer while it has to pass a screw.
inline constexpr int kRaise = 11;

constexpr int Board(int stackingLayer) { return 14 - stackingLayer; }
constexpr bool IsRaised(int layer) { return layer > kDrilledHole; }

/// A mask of the drilled holes and of all boards, raised or not.
inline constexpr std::uint32_t kBoardsAndDrilledHoles = ~std::uint32_t{0} << Board(Config::Block::kLayerCount - 1);

}  // namespace layers
}  // namespace quillon
