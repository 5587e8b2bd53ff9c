#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace quillon {

/// The skins that the player owns, as indices. An index may be listed twice.
struct Skin {
  std::vector<int> bg{0};
  std::vector<int> screw{0};
  std::vector<int> broad{0};
  std::vector<int> headIcon{0};
};

void to_json(nlohmann::ordered_json& json, const Skin& skin);
void from_json(const nlohmann::ordered_json& json, Skin& skin);

}  // namespace quillon
