/*
 * Exercises the preference store through what survives in its SQLite file. Most tests write with
 * one Preferences object, let it end, and read with another on the same folder. They rely on two
 * rules: a folder has one owner at a time, and a Commit is stored whole or not at all. Killed
 * processes, damaged files, foreign tables and a full disk put these to the test.
 */
#include "engine/platform/Preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/platform/Random.h"
#include "support/TempDir.h"

namespace quillon {
namespace {

TEST(Preferences, ValuesKeepTheirTypesAcrossARestart) {
  const TempDir profile;
  // The length is given because the text has a zero byte inside: 6 bytes of Chinese, 27 of SQL,
  // the zero and the x make 35.
  const std::string awkward("螺丝'); DROP TABLE preferences;\0x", 35);
  {
    Preferences prefs(profile.Path());
    prefs.SetInt("wiped", 1);
    prefs.Commit();
    // The key is already in the file here, so DeleteAll must remove the stored row and not just
    // the value in memory.
    prefs.DeleteAll();
    prefs.SetInt("int", -7);
    prefs.SetFloat("whole float", 2);
    prefs.SetString("digits", "12");
    prefs.SetString(awkward, awkward);
    prefs.SetString("deleted", "");
    prefs.Commit();
    // No Commit follows, so the deletion reaches the file only if the destructor saves what is
    // pending.
    prefs.DeleteKey("deleted");
  }
  const Preferences prefs(profile.Path());
  EXPECT_EQ(prefs.All(),
            (Preferences::Table{{"int", -7}, {"whole float", 2.0f}, {"digits", "12"}, {awkward, awkward}}));
  // A getter does not convert: a value of another type gives the caller's default.
  EXPECT_EQ(prefs.GetInt("digits", 5), 5);
  EXPECT_EQ(prefs.GetFloat("int", 0.5f), 0.5f);
  EXPECT_EQ(prefs.GetString("int", "none"), "none");
}

// Runs in the child process until it is killed. Both values change before each Commit, so Coin +
// Undo is 0 in any state that was stored whole. The byte sent after the first Commit tells the
// parent that one purchase is on disk.
[[noreturn]] void BuyForEver(const std::string& profile, int readyPipe) {
  Preferences prefs(profile);
  for (bool first = true;; first = false) {
    prefs.SetInt("Coin", prefs.GetInt("Coin") - 1);
    prefs.SetInt("Undo", prefs.GetInt("Undo") + 1);
    prefs.Commit();
    if (first && write(readyPipe, "!", 1) != 1) _exit(1);
  }
}

TEST(Preferences, AKilledGameNeverKeepsHalfOfAPurchase) {
  const TempDir profile;
  Random random;
  int bought = 0;
  for (int round = 0; round < 40; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) BuyForEver(profile.Path(), ready[1]);
    // With the parent's write end closed, read returns 0 if the child dies early, instead of
    // waiting for ever.
    close(ready[1]);
    char signal;
    EXPECT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);
    // The random delay lets the kill fall at different points of a Commit.
    usleep(random.Range(0, 5000));
    kill(game, SIGKILL);
    // Waiting until the child is gone matters: while it lives it still holds the database, and
    // opening it here would be refused.
    waitpid(game, nullptr, 0);

    const Preferences prefs(profile.Path());
    ASSERT_EQ(prefs.GetInt("Coin"), -prefs.GetInt("Undo"));
    // At least one purchase was committed before the kill, so the count has to grow in each round.
    ASSERT_GT(prefs.GetInt("Undo"), bought);
    bought = prefs.GetInt("Undo");
  }
}

TEST(Preferences, EveryDamagedDatabaseIsKeptAndTheGameStartsFresh) {
  const TempDir profile;
  Preferences(profile.Path()).SetInt("Coin", 1);
  const std::string sound = profile.Read("preferences.db");
  // Three kinds of damage: no database at all, a good first half followed by junk, and a file cut
  // in two.
  const std::string damaged[] = {
      "this was never a database, though it is long enough to be taken for one",
      sound.substr(0, sound.size() / 2) + std::string(sound.size() / 2, '\xff'),
      sound.substr(0, sound.size() / 2),
  };
  for (const std::string& bytes : damaged) {
    profile.Write("preferences.db", bytes);
    {
      Preferences prefs(profile.Path());
      EXPECT_TRUE(prefs.All().empty());
      prefs.SetInt("Coin", 2);
    }
    EXPECT_EQ(Preferences(profile.Path()).GetInt("Coin"), 2);
  }
  // The copies are numbered in the order they were set aside. Comparing inside EXPECT_TRUE keeps
  // raw bytes out of the failure message.
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(profile.Read("preferences.db.damaged-" + std::to_string(i + 1)) == damaged[i]);
}

/// Makes a database as another program would, with the sqlite3 shell.
void MakeDatabase(const std::string& file, const std::string& sql) {
  // Needs sqlite3 on the PATH, and a file path without a single quote, which would end the
  // quoting.
  FILE* shell = popen(("sqlite3 '" + file + "'").c_str(), "w");
  ASSERT_NE(shell, nullptr);
  std::fputs(sql.c_str(), shell);
  // pclose waits for the shell to end, so the file is complete on return.
  ASSERT_EQ(pclose(shell), 0) << sql;
}

TEST(Preferences, ATableOfAnotherFormIsKeptAndItsValuesAreCarriedIntoOurs) {
  struct Case {
    const char* form;
    std::string sql;
    Preferences::Table carried;
    bool setAside = true;
    /// The file's format version for writing, where it is given: above 2 the file may only be read.
    char writeVersion = 0;
  };
  // Where a key occurs twice the later row wins, so Highestlevel is 37, and a row with a NULL key
  // is left out. A table without a key column gives nothing.
  const Case cases[] = {
      {"ours",
       "CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
       "INSERT INTO preferences VALUES ('Coin', 3);",
       {{"Coin", 3}},
       false},
      {"no primary key",
       "CREATE TABLE preferences (key TEXT, value);"
       "INSERT INTO preferences VALUES ('Highestlevel', 36), ('Coin', 'x'), ('Highestlevel', 37);",
       {{"Highestlevel", 37}, {"Coin", "x"}}},
      {"a column that must be given",
       "CREATE TABLE preferences (key TEXT PRIMARY KEY, value, at INTEGER NOT NULL);"
       "INSERT INTO preferences VALUES ('Level', 4, 0), (NULL, 1, 0);",
       {{"Level", 4}}},
      {"a check",
       "CREATE TABLE preferences (key TEXT PRIMARY KEY, value CHECK (typeof(value) = 'real'));"
       "INSERT INTO preferences VALUES ('Volume', 0.5);",
       {{"Volume", 0.5f}}},
      {"a view",
       "CREATE TABLE kept (k, v); INSERT INTO kept VALUES ('Coin', 9);"
       "CREATE VIEW preferences AS SELECT k AS key, v AS value FROM kept;",
       {{"Coin", 9}}},
      {"a trigger",
       "CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
       "INSERT INTO preferences VALUES ('Coin', 3);"
       "CREATE TRIGGER refuse BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'no'); END;",
       {{"Coin", 3}}},
      {"no key column", "CREATE TABLE preferences (name TEXT, value); INSERT INTO preferences VALUES ('Coin', 1);", {}},
      {"another program's", "CREATE TABLE notes (text); INSERT INTO notes VALUES ('milk');", {}},
      {"ours, for reading only",
       "CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
       "INSERT INTO preferences VALUES ('Coin', 3);",
       {{"Coin", 3}},
       true,
       9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    const TempDir profile;
    MakeDatabase(profile.Path() + "/preferences.db", c.sql);
    if (c.writeVersion) {
      std::string bytes = profile.Read("preferences.db");
      // SQLite keeps the write version at byte 18 of the file header.
      bytes[18] = c.writeVersion;
      profile.Write("preferences.db", bytes);
    }
    // Read after the version byte is changed, since the file set aside must equal what Preferences
    // found.
    const std::string original = profile.Read("preferences.db");
    testing::internal::CaptureStderr();
    {
      Preferences prefs(profile.Path());
      EXPECT_EQ(prefs.All(), c.carried);
      prefs.SetInt("Won", 1);
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("cannot write to") != std::string::npos, c.setAside) << said;
    EXPECT_EQ(std::ranges::count(said, '\n'), c.setAside ? 1 : 0) << said;

    // The second start must be silent and find the carried values as well as the new one, which
    // shows that the replacement file has the expected form.
    testing::internal::CaptureStderr();
    Preferences::Table saved = c.carried;
    saved.emplace("Won", 1);
    EXPECT_EQ(Preferences(profile.Path()).All(), saved);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    if (c.setAside) EXPECT_TRUE(profile.Read("preferences.db.damaged-1") == original);
  }
}

TEST(Preferences, ASecondCopyIsRefusedUntilTheFirstEnds) {
  const TempDir profile;
  // The object ends with the call, so a successful open leaves no lock behind.
  const auto open = [&] { Preferences second(profile.Path()); };
  {
    const Preferences first(profile.Path());
    EXPECT_THAT(open, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
  }
  EXPECT_NO_THROW(open());
}

TEST(Preferences, PlayGoesOnWithAFullDiskAndIsSavedOnceThereIsRoom) {
  const TempDir profile, copy;
  Preferences prefs(profile.Path());
  // Reads a copy, because the profile itself is locked by prefs. The write-ahead log is copied
  // too, as the latest commits may be there and not yet in the main file.
  const auto savedCoins = [&] {
    for (const char* file : {"preferences.db", "preferences.db-wal"}) copy.Write(file, profile.Read(file));
    return Preferences(copy.Path()).GetInt("Coin");
  };

  rlimit roomy;
  getrlimit(RLIMIT_FSIZE, &roomy);
  // A file size limit of 0 makes writes fail as on a full disk. Only the soft limit drops; with
  // the hard one kept, the process may raise it again.
  const rlimit full{0, roomy.rlim_max};
  // Going over the limit raises SIGXFSZ, which ends the process by default, so it is ignored
  // before the limit is set.
  const auto onFull = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  prefs.SetInt("Coin", 5);
  prefs.Commit();
  setrlimit(RLIMIT_FSIZE, &roomy);
  std::signal(SIGXFSZ, onFull);

  EXPECT_EQ(prefs.GetInt("Coin"), 5);
  EXPECT_EQ(savedCoins(), 0);
  // Nothing is set again: the failed change must still be pending, and a retry must come within
  // 120 calls.
  for (int tick = 0; tick < 120; ++tick) prefs.Commit();
  EXPECT_EQ(savedCoins(), 5);
}

}  // namespace
}  // namespace quillon
