#pragma once

namespace quillon {

/// The kinds of booster. The last two are spent at the start of a level.
enum class PropType { Undo, Time, Screwdriver, Bomb_Block, Reset, Time_Start, Bomb_Start };

}  // namespace quillon
