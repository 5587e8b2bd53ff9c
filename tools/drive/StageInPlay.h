#pragma once

#include <nlohmann/json_fwd.hpp>

namespace quillon {

class Driver;
class GameManagerBase;

/// Null outside a play scene.
GameManagerBase* PlayController(Driver& driver);

/// Taps that hole of the stage in play; throws if there is no such hole.
void TapHole(Driver& driver, int index);

/// The "stage" member of the answer to `state`. Only in a play scene.
nlohmann::ordered_json StageState(Driver& driver);

}  // namespace quillon
