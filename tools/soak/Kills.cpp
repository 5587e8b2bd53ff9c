// The same seed and taps give the same game, so a rehearsal of the shopping tour tells what the player owns before and
// after each exchange. A killed game must have left one of those ledgers behind, and none older than its last tick.

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <ctime>
#include <filesystem>

#include "drive/Driver.h"
#include "drive/Invariants.h"
#include "soak/Player.h"
#include "soak/Soak.h"
#include "soak/Trials.h"
#include "stages/Workers.h"

namespace quillon::soak {
namespace {

/// One for each kind of gift.
constexpr std::array kLevels{5, 13, 19, 20, 60};

/// What the player owns, and the marks of what has been paid out.
using Ledger = nlohmann::json;

Ledger ReadLedger(const Preferences& prefs) {
  constexpr int kFirstLevelWithStreak = 19;
  const int level = prefs.GetInt("Level") / 2 + 1;
  Ledger ledger{{"level", level}, {"coins", prefs.GetInt("Coin") + prefs.GetInt("Coin_In_Game")}};
  if (prefs.GetInt("Level_Reward") >= kFirstLevelWithStreak) ledger["streak"] = prefs.GetInt("ConseVic_Count");
  for (const char* key : {"UndoCount", "TimeCount", "ScrewdriverCount", "Bomb_BlockCount", "ResetCount"}) {
    ledger[key] = prefs.GetInt(key, -1);
  }
  for (const char* key : {"Level_Reward", "Signin_Day", "IsNewDay", "DailyPurchase_1", "DailyPurchase_2",
                          "DailyPurchase_3", "FreeCoinsAds_Left"}) {
    ledger[key] = prefs.GetInt(key);
  }
  for (const char* key : {"SkinSaveKey", "CalendarConfig", "FreeCoinsAds_At"}) ledger[key] = prefs.GetString(key);
  return ledger;
}

std::string Change(const Ledger& from, const Ledger& to) { return Ledger::diff(from, to).dump(); }

struct Rehearsal {
  std::vector<Ledger> ledgers;
  /// The tick that wrote each ledger.
  std::vector<int> writtenIn;
  int ticks = 0;
};

/// Throws if an exchange is spread over more than one tick.
Rehearsal Rehearse(int level) {
  Rehearsal rehearsal;
  Driver game({.device = Device()});
  bool exchanged = false;
  const auto note = [&] {
    const Ledger ledger = ReadLedger(game.prefs());
    if (!rehearsal.ledgers.empty() && ledger == rehearsal.ledgers.back()) return;
    if (std::exchange(exchanged, true)) {
      throw std::runtime_error(
          fmt::format("level {}: a second instalment, {}", level, Change(rehearsal.ledgers.back(), ledger)));
    }
    rehearsal.ledgers.push_back(ledger);
    rehearsal.writtenIn.push_back(rehearsal.ticks);
  };
  game.StepWith([&](Engine& engine) {
    engine.Tick();
    ++rehearsal.ticks;
    note();
  });
  GoShopping(game, level, [&] { note(), exchanged = false; });
  return rehearsal;
}

/// By the system's timer, so that the signal can land anywhere, in the middle of a write too.
void KillIn(int microseconds) {
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGKILL;
  const itimerspec delay{.it_value = {.tv_nsec = 1000L * microseconds}};
  timer_t timer{};
  if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &delay, nullptr) != 0) {
    throw std::runtime_error("there is no timer for the kill");
  }
}

void PlayUntilKilled(const std::string& profile, int level, int lastSafeTick, int microseconds) {
  const stages::JobResult end = stages::RunOnCopy([&]() -> std::string {
    Driver game({.device = Device({.profileDir = profile})});
    game.StepWith([&, tick = 0](Engine& engine) mutable {
      engine.Tick();
      if (++tick == lastSafeTick) KillIn(microseconds);
    });
    GoShopping(game, level, [] {});
    for (;;) pause();
  });
  if (!end.text.ends_with(strsignal(SIGKILL))) throw std::runtime_error("it ended before the kill: " + end.text);
}

void CheckRestart(const std::string& profile, const Rehearsal& rehearsal, int lastSafeTick) {
  // The device's clock ran on through the kill, as a real one does: past the last tick that the game could have run.
  const DateTime clock = HeadlessOptions().now.AddSeconds(static_cast<double>(rehearsal.ticks + 1) / kTicksPerSecond);
  Driver game({.device = Device({.profileDir = profile, .now = clock})});
  const auto& ledgers = rehearsal.ledgers;
  const auto safe =
      ledgers.begin() + (std::ranges::upper_bound(rehearsal.writtenIn, lastSafeTick) - rehearsal.writtenIn.begin() - 1);
  const Ledger left = ReadLedger(game.prefs());
  auto expected = std::find(safe, ledgers.end(), left);
  if (expected == ledgers.end()) throw std::runtime_error("half paid or lost: " + Change(*safe, left));

  // A gift that was still due comes now, and only once.
  if (left["Level_Reward"] < left["level"]) ++expected;
  game.Launch();
  Invariants invariants(game);
  FindWayOut(game);
  invariants.Check();
  const Ledger now = ReadLedger(game.prefs());
  if (now != *expected) throw std::runtime_error("the restart is off by " + Change(*expected, now));
}

}  // namespace

Outcome RunKills(int kills, int workers) {
  std::vector<Rehearsal> rehearsals;
  std::size_t exchanges = 0;
  for (int i = 0; i < std::min<int>(kills, kLevels.size()); ++i) {
    exchanges += rehearsals.emplace_back(Rehearse(kLevels[i])).ledgers.size() - 1;
  }
  std::vector<std::string> names;
  for (int kill = 0; kill < kills; ++kill) names.push_back(fmt::format("kill {}", kill));

  auto faults = RunTrials(names, workers, [&](int kill) {
    const Rehearsal& rehearsal = rehearsals[kill % kLevels.size()];
    Random random(kill);
    // Exchanges are a few ticks among thousands, so every other kill is aimed at one.
    const int exchange = random.Range(1, static_cast<int>(rehearsal.writtenIn.size()));
    const int tick = kill % 2 == 0 ? rehearsal.writtenIn[exchange] - 1 : random.Range(1, rehearsal.ticks);
    const auto profile = std::filesystem::temp_directory_path() / fmt::format("quillon-kill-{}", getpid());
    std::filesystem::remove_all(profile);
    PlayUntilKilled(profile, kLevels[kill % kLevels.size()], tick, random.Range(1, 600));
    CheckRestart(profile, rehearsal, tick);
    std::filesystem::remove_all(profile);
    return "";
  });
  return {{{"kills", kills}, {"exchanges", exchanges}}, faults};
}

}  // namespace quillon::soak
