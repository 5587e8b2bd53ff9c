#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

/// Long trials of the whole game. The tests run short forms of the same.
namespace quillon::soak {

struct Outcome {
  nlohmann::ordered_json figures;
  /// Each says how to repeat it.
  std::vector<std::string> faults;
};

/// Monkeys of `events` each, taking the saves and the ad modes in turn. Run n has the seed `firstSeed` + n. The stages
/// are looked for in `assetsDir` first.
Outcome RunMonkeys(int runs, int events, int firstSeed, int workers, const std::string& assetsDir = {});

/// Kills the game during a play full of gifts and purchases on a real profile, and starts it again each time.
Outcome RunKills(int kills, int workers);

/// Damages each of these saved keys, or else every key, in each of several ways, and plays on it.
Outcome RunDamage(std::vector<std::string> keys, int workers);

/// Plays from a fresh install until that level is won, and watches the memory from `steadyFrom` on.
Outcome RunMarathon(int lastLevel, int steadyFrom);

}  // namespace quillon::soak
