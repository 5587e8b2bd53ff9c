#pragma once

#include <string_view>

#include "core/util/Listed.h"

namespace quillon {

struct PrefabEntry {
  std::string_view name;
};

/// Every template that code builds by a path of its own; popups and boards have theirs from their kind and shape.
inline constexpr PrefabEntry kPrefabs[] = {
    {"Prefabs/Game/Root"},           {"Prefabs/Game/FlyCoin"},
    {"Prefabs/Game/CutscensPopup"},  {"Prefabs/Game/BlockCompletePS"},
    {"Prefabs/Game/Dust"},           {"Prefabs/Game/UndoSweep"},
    {"Prefabs/Game/BombLight"},      {"Prefabs/Game/BombBlast"},
    {"Prefabs/Dialy/Coins"},         {"Prefabs/Element/Hole"},
    {"Prefabs/Element/Key"},         {"Prefabs/Popup/Item/BoosterItem"},
    {"Prefabs/Popup/Item/TimeItem"}, {"Prefabs/Popup/Item/BoosterBurst"},
};

/// A template's path, checked against `kPrefabs` as the code is compiled.
using Prefab = Listed<kPrefabs>;

}  // namespace quillon
