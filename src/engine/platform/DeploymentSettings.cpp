/*
 * Flattens a JSON object into a map from slash-separated paths to text, which Text and List then
 * query. Both ways of construction go through Take, so the root is an object in either case.
 */
#include "engine/platform/DeploymentSettings.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/platform/AssetFiles.h"
#include "engine/platform/JsonReader.h"

namespace quillon {

namespace {

constexpr const char* kPath = "settings.json";

void Check(const nlohmann::json& document) { RequireObject(document, kPath); }

}  // namespace

DeploymentSettings::DeploymentSettings(std::string_view json) { Take(ParseJson(json, kPath)); }

DeploymentSettings DeploymentSettings::Read(const AssetFiles& files) {
  DeploymentSettings settings;
  settings.Take(ReadJsonFile(files, kPath, {}, Check));
  return settings;
}

void DeploymentSettings::Take(const nlohmann::json& document) {
  Check(document);
  // Within the reader's bound on nesting, so the recursive flatten stays shallow.
  const auto flat = document.flatten();
  for (const auto& [pointer, value] : flat.items()) {
    // The pointer "/links/storeHost" loses its leading slash. Strings are stored without quotes
    // and other values as JSON text, so true becomes the "true" that Flag looks for. A null counts
    // as absent.
    if (!value.is_null()) values_[pointer.substr(1)] = value.is_string() ? value.get<std::string>() : value.dump();
  }
}

std::string DeploymentSettings::Text(std::string_view key) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? std::string() : entry->second;
}

std::vector<std::string> DeploymentSettings::List(std::string_view key) const {
  std::vector<std::string> items;
  // Reads key/0, key/1 and so on up to the first gap, so a null item ends the list early.
  for (;;) {
    const auto entry = values_.find(fmt::format("{}/{}", key, items.size()));
    if (entry == values_.end()) return items;
    items.push_back(entry->second);
  }
}

}  // namespace quillon
