#include <fmt/format.h>

#include <climits>
#include <map>
#include <regex>
#include <set>

#include "drive/Driver.h"
#include "drive/Invariants.h"
#include "drive/PlanPlayer.h"
#include "soak/Player.h"
#include "soak/Soak.h"
#include "soak/Trials.h"

namespace quillon::soak {
namespace {

using Table = Preferences::Table;

/// What the game reads, but a shopping tour does not write.
const Table kOtherKeys{
    {"Sound", 1},
    {"Music", 1},
    {"Vibration", 1},
    {"Language", 0},
    {"myID", "Ada"},
    {"BGIndex", 0},
    {"BroadIndex", 0},
    {"HeadIconIndex", 0},
    {"HasRate", 0},
    {"GiftSkinType", -1},
    {"GiftSkinIndex", 0},
    {"ShareClassisTest", 0},
    {"Time_Start", 0},
    {"Bomb_Start", 0},
    {"UndoUseCount", 0},
    {"ScrewdriverUseCount", 0},
    {"TimeUseCount", 0},
    {"InnerADCount", 0},
    {"Bomb_BlockUseCount", 0},
    {"DailyRecordSaveKey", "{}"},
    {"UndoCount", 1},
    {"TimeCount", 2},
    {"ScrewdriverCount", 1},
    {"Bomb_BlockCount", 1},
    {"AchievementDatabaseSaveKey", "{}"},
};

/// The keys that the game works out from another, and that therefore follow it wherever it is sent. A day that can no
/// longer be read is a new one; a level, a gift or a daily record that can no longer be read is played or handed out
/// again, with the counters, the streak and the rating offer that go with that.
const std::map<std::string, std::set<std::string>> kFollowers{
    {"NowActiveDay", {"ActiveDays"}},
    {"DailySignInTime", {"IsNewDay"}},
    {"DailyPurchase_Day", {"DailyPurchase_1", "DailyPurchase_2", "DailyPurchase_3"}},
    {"DailyUpdateKey", {"DailyAchievementSaveKey", "DailyRecordSaveKey"}},
    {"CalendarConfig", {"Complete_Level_Count", "IsRate"}},
    {"Level", {"Complete_Level_Count", "ConseVic_Count", "LastLevel", "Level_Reward"}},
    {"Level_Reward", {"Coin", "IsRate"}},
};

/// The skin that the map offers next is drawn afresh whenever the map is laid out.
const std::set<std::string> kRedrawn{"GiftSkinType", "GiftSkinIndex"};

Table WellPlayedSave() {
  Driver game({.device = Device()});
  GoShopping(game, 19, [] {});
  Table save = game.prefs().All();
  save.insert(kOtherKeys.begin(), kOtherKeys.end());
  return save;
}

std::string Repeated(std::string_view text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

std::map<std::string, Preferences::Value> WaysToDamage(const Preferences::Value& sound) {
  std::map<std::string, Preferences::Value> ways{
      {"a fraction", 2.5f},
      {"negative", -7},
      {"hugely negative", INT_MIN},
      {"huge", INT_MAX},
      {"garbage", "{\"\xff\xfe<color=%s{0}[" + std::string(300, 'W')},
      // Far past what any reader of a saved value takes.
      {"long", std::string(1 << 20, '7')},
      {"deep", std::string(50'000, '[') + std::string(50'000, ']')},
      {"deep objects", Repeated("{\"a\":", 50'000) + "1" + std::string(50'000, '}')}};
  // A record can be well-formed and still hold nonsense.
  if (const auto* text = std::get_if<std::string>(&sound); text && nlohmann::json::accept(*text)) {
    const std::regex number(R"(([:,\[])-?\d+(?=[,\]}]))");
    for (const std::string value : {"-7", "2147483647", "1e99", "null", "\"x\""}) {
      ways["full of " + value] = std::regex_replace(*text, number, "$01" + value);
    }
    ways["another record"] = "[1]";
    ways["full of long texts"] = std::regex_replace(*text, number, "$01\"" + std::string(64 << 10, 'W') + "\"");
  }
  return ways;
}

std::string Show(const Preferences::Value& value) {
  return std::visit([](const auto& v) { return nlohmann::json(v).dump(); }, value);
}

/// Opens everything that shows the saved state, without taking or buying anything.
void LookAround(Driver& game, const Table& save) {
  for (const auto& [key, value] : save) game.prefs().Set(key, value);
  game.Launch();
  Invariants invariants(game);
  FindWayOut(game);
  if (game.Scene() != "Home") return;
  for (const char* button :
       {"OnHeadIconClick", "OnStoreClick", "OnSigninClick", "OnThemeClick", "OnLevelClick", "OnDailyClick"}) {
    Press(game, button);
    invariants.Check();
    FindWayOut(game);
  }
}

void PlayDamaged(Table save, const Table& expected, const std::string& key, const Preferences::Value& value) {
  save[key] = value;
  Driver game({.device = Device()});
  LookAround(game, save);
  std::string harmed;
  for (const auto& [other, sound] : expected) {
    if (other == key || kRedrawn.contains(other) || (kFollowers.contains(key) && kFollowers.at(key).contains(other))) {
      continue;
    }
    const auto now = game.prefs().All().find(other);
    // Untouched is intact too, where the sound game would have moved on.
    const bool intact = now == game.prefs().All().end()
                            ? !save.contains(other)
                            : now->second == sound || (save.contains(other) && now->second == save[other]);
    if (!intact) harmed += fmt::format(" {} ({} instead of {})", other, Show(now->second), Show(sound));
  }
  if (!harmed.empty()) throw std::runtime_error("it harmed" + harmed);

  Invariants invariants(game);
  GoToStage(game);
  Solve(game);
  FindWayOut(game);
  invariants.Check();
}

}  // namespace

Outcome RunDamage(std::vector<std::string> keys, int workers) {
  const Table save = WellPlayedSave();
  const Table expected = [&] {
    Driver game({.device = Device()});
    LookAround(game, save);
    return game.prefs().All();
  }();
  if (keys.empty()) {
    for (const auto& entry : expected) keys.push_back(entry.first);
  }

  std::vector<std::string> names;
  std::vector<std::pair<std::string, Preferences::Value>> damages;
  for (const std::string& key : keys) {
    if (!expected.contains(key)) throw std::runtime_error("the game saves no key " + key);
    for (const auto& [way, value] : WaysToDamage(expected.at(key))) {
      names.push_back(fmt::format("{}, {}", key, way));
      damages.emplace_back(key, value);
    }
  }
  auto faults = RunTrials(names, workers, [&](int index) {
    PlayDamaged(save, expected, damages[index].first, damages[index].second);
    return "";
  });
  return {{{"keys", keys.size()}, {"damages", damages.size()}}, faults};
}

}  // namespace quillon::soak
