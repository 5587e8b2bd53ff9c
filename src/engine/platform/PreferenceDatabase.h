#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/Preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace quillon {

/// The SQLite file behind Preferences. It holds the profile's lock for as long as it lives.
class PreferenceDatabase {
 public:
  /// Throws std::runtime_error when the folder cannot be made or another process has it.
  explicit PreferenceDatabase(const std::filesystem::path& profileDir);

  /// Reads every value. A damaged file is set aside under another name and reads as empty.
  Preferences::Table Load();
  /// Writes the changed keys in one transaction; those missing from `values` are deleted. Throws on failure.
  void Store(const Preferences::Table& values, const Preferences::Keys& changed);

 private:
  struct Close {
    void operator()(std::FILE* file) const;
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Close>;

  void Open();
  Preferences::Table ReadAll();
  void SetAside();
  Statement Prepare(const char* sql);
  void Execute(const char* sql);
  int Check(int result) const;

  std::filesystem::path path_;
  std::unique_ptr<std::FILE, Close> lock_;
  std::unique_ptr<sqlite3, Close> connection_;
};

}  // namespace quillon
