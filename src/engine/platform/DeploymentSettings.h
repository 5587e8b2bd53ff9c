#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

/// The hosts, addresses, ids and switches of settings.json. A key is a path through its objects: "links/storeHost".
class DeploymentSettings {
 public:
  /// Throws std::runtime_error when the text is not JSON.
  explicit DeploymentSettings(std::string_view json);

  /// Empty when absent.
  std::string Text(std::string_view key) const;
  /// False when absent.
  bool Flag(std::string_view key) const { return Text(key) == "true"; }
  std::vector<std::string> List(std::string_view key) const;

  bool DeveloperControls() const { return Flag("developerControls"); }

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace quillon
