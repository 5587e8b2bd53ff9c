/*
 * Lets random monkeys loose on the game, one trial a seed, and adds up the places they visited.
 * Each trial derives its start from its seed, writes a save to match, launches the game and hands
 * its visits back as JSON text, the only form in which a trial can answer.
 */
#include <fmt/format.h>

#include <array>

#include "drive/Driver.h"
#include "drive/Monkey.h"
#include "soak/Player.h"
#include "soak/Soak.h"
#include "soak/Trials.h"

namespace quillon::soak {
namespace {

/// The first level, those that unlock a booster, a skin and the streak, one with a box, and the last.
constexpr std::array kLevels{1, 2, 5, 8, 13, 19, 60, 1700};
constexpr std::array kAdModes{AdMode::kWatch, AdMode::kSkip, AdMode::kNone, AdMode::kPlay};
// In the order of kAdModes, since one index picks from both.
constexpr std::array kAdModeNames{"watch", "skip", "none", "play"};
constexpr std::array kPurses{500, 20000};
constexpr std::array<glm::ivec2, 3> kScreens{{{1080, 1920}, {1080, 2520}, {1536, 2048}}};

/// The seed alone decides the whole run.
struct Start {
  // Must stay the first member, as the others are computed from it in order. Seed 37 gives level
  // 19 (37 % 8 = 5), ads watch (37 / 8 = 4, 4 % 4 = 0), 20000 coins (37 / 32 = 1) and the
  // 1080x2520 screen (37 % 3 = 1). All combinations come by within 192 seeds in a row.
  int seed;
  int level = kLevels[seed % kLevels.size()];
  std::size_t ads = seed / kLevels.size() % kAdModes.size();
  int coins = kPurses[seed / kLevels.size() / kAdModes.size() % kPurses.size()];
  glm::ivec2 screen = kScreens[seed % kScreens.size()];
};

std::string Rampage(Start start, int events) {
  Driver game({.device = Device({.seed = static_cast<std::uint64_t>(start.seed), .size = start.screen}),
               .ads = kAdModes[start.ads]});
  SaveAtLevel(game, start.level, start.coins);
  game.Launch();
  Monkey monkey(game, start.seed);
  monkey.Run(events);
  return nlohmann::json(monkey.Visits()).dump();
}

}  // namespace

Outcome RunMonkeys(int runs, int events, int firstSeed, int workers) {
  std::vector<std::string> names;
  for (int run = 0; run < runs; ++run) {
    const Start start{firstSeed + run};
    names.push_back(fmt::format("seed {} (level {}, ads {})", start.seed, start.level, kAdModeNames[start.ads]));
  }
  std::map<std::string, int> visits;
  auto faults = RunTrials(
      names, workers, [&](int run) { return Rampage({firstSeed + run}, events); },
      [&](const std::string& answer) {
        for (const auto& [place, count] : nlohmann::json::parse(answer).get<decltype(visits)>()) visits[place] += count;
      });
  // Only runs without a fault count: 10 runs of 500 events with one fault make 4500.
  return {{{"runs", runs}, {"events", (runs - std::ssize(faults)) * events}, {"visits", visits}}, faults};
}

}  // namespace quillon::soak
