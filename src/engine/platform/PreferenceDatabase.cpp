#include "engine/platform/PreferenceDatabase.h"

#include <sqlite3.h>
#include <sys/file.h>

#include <cstdio>
#include <stdexcept>

#include "engine/platform/Log.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

/// The game's own table, as it is made and as the file's schema then holds it.
constexpr std::string_view kOurTable = "preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

struct DatabaseError : std::runtime_error {
  DatabaseError(int code, const std::string& message) : std::runtime_error(message), code(code) {}
  /// Our statements are fixed, so a plain SQL error means that the file holds some other table.
  bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
  int code;
};

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

Preferences::Value ColumnValue(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return sqlite3_column_int(row, column);
    case SQLITE_FLOAT:
      return static_cast<float>(sqlite3_column_double(row, column));
    default:
      return ColumnText(row, column);
  }
}

int Bind(sqlite3_stmt* statement, int index, int value) { return sqlite3_bind_int(statement, index, value); }
int Bind(sqlite3_stmt* statement, int index, float value) { return sqlite3_bind_double(statement, index, value); }
int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
  return sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

}  // namespace

void PreferenceDatabase::Close::operator()(std::FILE* file) const { std::fclose(file); }
void PreferenceDatabase::Close::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void PreferenceDatabase::Close::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PreferenceDatabase::PreferenceDatabase(const fs::path& profileDir) : path_(profileDir / "preferences.db") {
  std::error_code ignored;
  fs::create_directories(profileDir, ignored);
  // "e" keeps the lock from a browser that the game starts, which may outlive it.
  lock_.reset(std::fopen((profileDir / "lock").c_str(), "ae"));
  if (!lock_) throw std::runtime_error("cannot write to the profile folder " + profileDir.string());
  if (flock(fileno(lock_.get()), LOCK_EX | LOCK_NB) != 0) {
    throw std::runtime_error("the game is already running on the profile " + profileDir.string());
  }
}

PreferenceDatabase::Loaded PreferenceDatabase::Load() {
  try {
    Open();
    CheckIntegrity();
    if (HoldsOurTable()) {
      MakeOurTable();
      return {ReadAll()};
    }
    Loaded loaded{ReadWhatCanBeRead(), true};
    const std::string kept = SetAside();
    Log::Warn(
        "The saved game is in a form that the game cannot write to. It is kept as {}, and what could be read "
        "from it is carried into a new one.",
        kept);
    Open();
    MakeOurTable();
    return loaded;
  } catch (const DatabaseError& error) {
    // Starting empty on a sound file that merely cannot be read now would overwrite the player's progress later.
    if (!error.IsDamage()) throw;
    const std::string kept = SetAside();
    Log::Warn("The saved game is damaged. It is kept as {}, and the game starts fresh.", kept);
    return {};
  }
}

void PreferenceDatabase::Store(const Preferences::Table& values, const Preferences::Keys& changed) {
  if (!connection_) {
    Open();
    MakeOurTable();
  }
  Execute("BEGIN");
  try {
    const Statement put = Prepare("REPLACE INTO preferences (key, value) VALUES (?, ?)");
    const Statement erase = Prepare("DELETE FROM preferences WHERE key = ?");
    for (const std::string& key : changed) {
      const auto entry = values.find(key);
      sqlite3_stmt* statement = entry == values.end() ? erase.get() : put.get();
      Check(Bind(statement, 1, key));
      if (entry != values.end())
        std::visit([&](const auto& value) { Check(Bind(statement, 2, value)); }, entry->second);
      Check(sqlite3_step(statement));
      sqlite3_reset(statement);
    }
    Execute("COMMIT");
  } catch (const DatabaseError&) {
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void PreferenceDatabase::Open() {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open(path_.c_str(), &connection);
  connection_.reset(connection);
  try {
    Check(result);
    // Exclusive locking needs no shared-memory file, so a saved game still opens on a full disk.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
  } catch (const DatabaseError&) {
    connection_.reset();
    throw;
  }
}

void PreferenceDatabase::CheckIntegrity() {
  const Statement verdict = Prepare("PRAGMA quick_check(1)");
  Check(sqlite3_step(verdict.get()));
  if (ColumnText(verdict.get(), 0) != "ok") Check(SQLITE_CORRUPT);
}

// Ours is the one table, exactly as MakeOurTable makes it: a table without its primary key takes a second row for a
// key, and another column, a constraint, a view or a trigger can make every save fail.
bool PreferenceDatabase::HoldsOurTable() {
  // Nor can a file that says it may only be read, which would keep the game from starting.
  if (sqlite3_db_readonly(connection_.get(), "main") == 1) return false;
  const Statement objects = Prepare("SELECT type, name, sql FROM sqlite_schema");
  bool ours = true, empty = true;
  while (Check(sqlite3_step(objects.get())) == SQLITE_ROW) {
    ours = ours && empty && ColumnText(objects.get(), 0) == "table" && ColumnText(objects.get(), 1) == "preferences" &&
           ColumnText(objects.get(), 2) == fmt::format("CREATE TABLE {}", kOurTable);
    empty = false;
  }
  return ours;
}

void PreferenceDatabase::MakeOurTable() {
  Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  Execute(fmt::format("CREATE TABLE IF NOT EXISTS {}", kOurTable).c_str());
}

Preferences::Table PreferenceDatabase::ReadAll() {
  Preferences::Table values;
  const Statement rows = Prepare("SELECT key, value FROM preferences");
  while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
    values.emplace(ColumnText(rows.get(), 0), ColumnValue(rows.get(), 1));
  }
  return values;
}

// Rows come in the order they were added, so where a key was added again the last value is the one it was given.
Preferences::Table PreferenceDatabase::ReadWhatCanBeRead() {
  Preferences::Table values;
  try {
    const Statement rows = Prepare("SELECT key, value FROM preferences WHERE key IS NOT NULL");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
      values.insert_or_assign(ColumnText(rows.get(), 0), ColumnValue(rows.get(), 1));
    }
  } catch (const DatabaseError& error) {
    if (error.code != SQLITE_ERROR) throw;
  }
  return values;
}

std::string PreferenceDatabase::SetAside() {
  connection_.reset();
  std::string kept;
  for (int number = 1; kept.empty() || fs::exists(kept); ++number) {
    kept = fmt::format("{}.damaged-{}", path_.string(), number);
  }
  fs::rename(path_, kept);
  std::error_code noJournal;
  fs::rename(path_.string() + "-wal", kept + "-wal", noJournal);
  return kept;
}

PreferenceDatabase::Statement PreferenceDatabase::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

void PreferenceDatabase::Execute(const char* sql) {
  Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

int PreferenceDatabase::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  throw DatabaseError(result, fmt::format("{}: {}", path_.string(), sqlite3_errstr(result)));
}

}  // namespace quillon
