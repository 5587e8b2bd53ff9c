#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/HeadlessPlatform.h"

/// Long trials of the whole game. The tests run short forms of the same.
namespace quillon::soak {

struct Outcome {
  nlohmann::ordered_json figures;
  /// Each says how to repeat it.
  std::vector<std::string> faults;
};

/// Searched before the packaged assets by the game of every trial: for stages that are not shipped yet, say.
inline std::string assetsDir;

/// The device of a trial's game.
inline HeadlessOptions Device(HeadlessOptions device = {}) {
  device.assetsDir = assetsDir;
  return device;
}

/// Monkeys of `events` each, taking the saves and the ad modes in turn. Run n has the seed `firstSeed` + n.
Outcome RunMonkeys(int runs, int events, int firstSeed, int workers);

/// Kills the game during a play full of gifts and purchases on a real profile, and starts it again each time.
Outcome RunKills(int kills, int workers);

/// Damages each of these saved keys, or else every key, in each of several ways, and plays on it.
Outcome RunDamage(std::vector<std::string> keys, int workers);

/// The peak of resident memory of the game with one damaged file at a time, such as a vast picture or a long text,
/// each in a fresh copy of the process; a peak above 600 MiB is a fault.
Outcome RunPeaks(int workers);

/// Plays from a fresh install until that level is won, and watches the memory from `steadyFrom` on.
Outcome RunMarathon(int lastLevel, int steadyFrom);

}  // namespace quillon::soak
