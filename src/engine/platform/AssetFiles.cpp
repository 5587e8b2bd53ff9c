/*
 * Resolves asset paths against an ordered list of root folders that the constructor fixes once.
 * FindAll does the lookup, TryFind takes its first hit, and Find turns a miss into an exception;
 * ReadText adds the reading. List instead merges one folder across the roots.
 */
#include "engine/platform/AssetFiles.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace quillon {

namespace fs = std::filesystem;

AssetFiles::AssetFiles(const std::string& overrideDir) {
  if (!overrideDir.empty()) roots_.push_back(fs::absolute(overrideDir).string());
  const fs::path programDir = fs::read_symlink("/proc/self/exe").parent_path();
  std::error_code ignored;
  // The path is tidied as text only; the disk is first asked by is_directory, where an error
  // counts as not installed.
  if (const fs::path installed = (programDir / QUILLON_ASSETS_FROM_PROGRAM).lexically_normal();
      fs::is_directory(installed, ignored)) {
    roots_.push_back(installed.string());
    return;
  }
  // For a program at /src/build/bin/game, this gives /src/build/assets and then /src/assets.
  const fs::path buildDir = programDir.parent_path();
  roots_.push_back((buildDir / "assets").string());
  roots_.push_back((buildDir.parent_path() / "assets").string());
}

std::optional<std::string> AssetFiles::TryFind(std::string_view path) const {
  auto found = FindAll(path);
  if (found.empty()) return std::nullopt;
  return std::move(found.front());
}

std::vector<std::string> AssetFiles::FindAll(std::string_view path) const {
  std::vector<std::string> found;
  for (const std::string& root : roots_) {
    std::string file = root + '/' + std::string(path);
    std::error_code ignored;
    // A missing or inaccessible file is passed over, so the next root gets its turn.
    if (fs::is_regular_file(file, ignored)) found.push_back(std::move(file));
  }
  return found;
}

std::string AssetFiles::Find(std::string_view path) const {
  if (auto file = TryFind(path)) return *file;
  throw std::runtime_error("missing asset: " + std::string(path));
}

std::string AssetFiles::ReadText(std::string_view path) const { return ReadFound(Find(path), path); }

std::string AssetFiles::ReadFound(const std::string& onDisk, std::string_view path) {
  const std::ifstream file(onDisk, std::ios::binary);
  if (!file) throw std::runtime_error("unreadable asset: " + std::string(path));
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

std::vector<std::string> AssetFiles::List(std::string_view folder) const {
  // The set both sorts and merges: a file present under two roots yields the same asset path and
  // is listed once.
  std::set<std::string> paths;
  for (const std::string& root : roots_) {
    std::error_code noSuchFolder;
    // A root without this folder gives an empty iterator instead of an exception.
    for (const auto& entry : fs::directory_iterator(fs::path(root) / folder, noSuchFolder)) {
      if (entry.is_regular_file()) paths.insert((folder / entry.path().filename()).string());
    }
  }
  return {paths.begin(), paths.end()};
}

}  // namespace quillon
