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

  struct Loaded {
    Preferences::Table values;
    /// The values were read from a file of another form, which was set aside; none of them is in the new file yet.
    bool carried = false;
  };
  /// Reads every value. A damaged file is set aside under another name and reads as empty. A sound file whose table
  /// the game cannot write as its own (another program's, or one made by hand) is set aside too, and what could be
  /// read from it is carried over.
  Loaded Load();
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
  void CheckIntegrity();
  bool HoldsOurTable();
  void MakeOurTable();
  Preferences::Table ReadAll();
  Preferences::Table ReadWhatCanBeRead();
  std::string SetAside();
  Statement Prepare(const char* sql);
  void Execute(const char* sql);
  int Check(int result) const;

  std::filesystem::path path_;
  std::unique_ptr<std::FILE, Close> lock_;
  std::unique_ptr<sqlite3, Close> connection_;
};

}  // namespace quillon
