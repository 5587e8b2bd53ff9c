#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillon {

/// The user's data folder, from the values of XDG_DATA_HOME and HOME (null where unset). As the base directory rules
/// ask, a value that is empty or does not start at the root is ignored; with neither usable there is none, since a
/// folder taken relative to wherever the game was started would show a fresh game from another folder.
inline std::optional<std::string> UserDataFolder(const char* dataHome, const char* home) {
  const auto usable = [](const char* value) { return value && value[0] == '/'; };
  if (usable(dataHome)) return std::string(dataHome);
  if (usable(home)) return std::string(home) + (std::string_view(home).ends_with('/') ? "" : "/") + ".local/share";
  return std::nullopt;
}

}  // namespace quillon
