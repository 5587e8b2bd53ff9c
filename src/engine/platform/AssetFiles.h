#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

/// Finds packaged files by their path with its extension ("Level/Level_3.json"). The first root that has one wins.
class AssetFiles {
 public:
  /// Searches `overrideDir` if there is one, then the installed assets if the executable is installed, else the
  /// built assets and then their sources, all found from the executable.
  explicit AssetFiles(const std::string& overrideDir = {});

  /// The file's place on disk, or none.
  std::optional<std::string> TryFind(std::string_view path) const;
  /// Its place under each root that has it, the first root first.
  std::vector<std::string> FindAll(std::string_view path) const;
  bool Exists(std::string_view path) const { return TryFind(path).has_value(); }
  /// The file's place on disk. Throws std::runtime_error, naming the path, when it is missing.
  std::string Find(std::string_view path) const;
  /// The file's bytes. Throws like Find.
  std::string ReadText(std::string_view path) const;
  /// The bytes of a file that Find has found, which touches nothing else and so may run on any thread. Throws
  /// std::runtime_error, naming `path`, when it cannot be read.
  static std::string ReadFound(const std::string& onDisk, std::string_view path);
  /// The asset paths ("Folder/name.json") of the files directly in that folder under any root, sorted.
  std::vector<std::string> List(std::string_view folder) const;

  const std::vector<std::string>& Roots() const { return roots_; }

 private:
  std::vector<std::string> roots_;
};

}  // namespace quillon
