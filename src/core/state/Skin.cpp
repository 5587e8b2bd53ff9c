/*
 * Saves and loads the four lists under their field names. On loading, a missing key leaves that
 * list as the caller's Skin already had it.
 */
#include "core/state/Skin.h"

#include <nlohmann/json.hpp>

namespace quillon {

void to_json(nlohmann::ordered_json& json, const Skin& skin) {
  json = {{"bg", skin.bg}, {"screw", skin.screw}, {"broad", skin.broad}, {"headIcon", skin.headIcon}};
}

void from_json(const nlohmann::ordered_json& json, Skin& skin) {
  skin.bg = json.value("bg", skin.bg);
  skin.screw = json.value("screw", skin.screw);
  skin.broad = json.value("broad", skin.broad);
  skin.headIcon = json.value("headIcon", skin.headIcon);
}

}  // namespace quillon
