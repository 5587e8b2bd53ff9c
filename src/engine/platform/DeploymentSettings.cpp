#include "engine/platform/DeploymentSettings.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace quillon {

DeploymentSettings::DeploymentSettings(std::string_view json) {
  const auto document = nlohmann::json::parse(json, nullptr, false);
  if (!document.is_object()) throw std::runtime_error("settings.json is not a JSON object");
  const auto flat = document.flatten();
  for (const auto& [pointer, value] : flat.items()) {
    if (!value.is_null()) values_[pointer.substr(1)] = value.is_string() ? value.get<std::string>() : value.dump();
  }
}

std::string DeploymentSettings::Text(std::string_view key) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? std::string() : entry->second;
}

std::vector<std::string> DeploymentSettings::List(std::string_view key) const {
  std::vector<std::string> items;
  for (;;) {
    const auto entry = values_.find(fmt::format("{}/{}", key, items.size()));
    if (entry == values_.end()) return items;
    items.push_back(entry->second);
  }
}

}  // namespace quillon
