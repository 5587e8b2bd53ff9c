#pragma once

#include <string_view>

#include "core/util/Listed.h"

namespace quillon {

struct ClipEntry {
  std::string_view name;
};

/// Every clip that code plays, by its name in "AudioClip/". Each is made from its recipe in the sound assets.
inline constexpr ClipEntry kClips[] = {
    {"BGM"},        {"CommonClick"}, {"ScrewUp"},    {"ScrewDown"},  {"woodBlock"},  {"BlockFall"},   {"blockCreate"},
    {"time"},       {"item2"},       {"item3"},      {"countdown"},  {"incorrect"},  {"CoinCollect"}, {"pick up"},
    {"sceneIn"},    {"sceneOut"},    {"hardLevel"},  {"pop"},        {"clapping"},   {"compelte"},    {"encourage0"},
    {"encourage1"}, {"encourage2"},  {"encourage3"}, {"encourage4"}, {"encourage5"},
};

/// A clip's name, checked against `kClips` as the code is compiled.
using Clip = Listed<kClips>;

}  // namespace quillon
