// A whole saved game, preferences.db: whatever it holds, the game opens it, setting aside what it cannot write, and
// what it read is there at the next start without anything more set aside.
#include "Fuzz.h"
#include "engine/platform/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillon;
  static const fuzz::Folder folder;
  folder.Clear();
  folder.Write("preferences.db", fuzz::Text(data, size));
  Preferences::Table read;
  {
    Preferences prefs(folder.Path());
    read = prefs.All();
    prefs.SetInt("Coin", 1);
  }
  read.insert_or_assign("Coin", 1);
  fuzz::Expect(Preferences(folder.Path()).All() == read, "the values read are not there at the next start");
  fuzz::Expect(!std::filesystem::exists(folder.Path() / "preferences.db.damaged-2"), "a sound file set aside");
  return 0;
}
