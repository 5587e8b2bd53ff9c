#pragma once

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

class AssetFiles;

/// The hosts, addresses, ids and switches of settings.json. A key is a path through its objects: "links/storeHost".
class DeploymentSettings {
 public:
  /// Throws JsonError when the text is not a JSON object within the reader's bound.
  explicit DeploymentSettings(std::string_view json);
  /// The first sound copy of settings.json; throws like the constructor when there is none.
  static DeploymentSettings Read(const AssetFiles& files);

  /// Empty when absent.
  std::string Text(std::string_view key) const;
  /// False when absent.
  bool Flag(std::string_view key) const { return Text(key) == "true"; }
  std::vector<std::string> List(std::string_view key) const;

  bool DeveloperControls() const { return Flag("developerControls"); }

 private:
  DeploymentSettings() = default;
  void Take(const nlohmann::json& document);

  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace quillon
