#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "core/GameData.h"
#include "drive/Driver.h"
#include "drive/Invariants.h"
#include "drive/PlanPlayer.h"
#include "engine/platform/Log.h"
#include "soak/Player.h"
#include "soak/Soak.h"

namespace quillon::soak {
namespace {

constexpr int kMostTries = 8;
constexpr int kSampleEvery = 100;
/// Caches go on filling as new skins and shapes come by; a leak of 10 KiB a level is beyond this.
constexpr double kMostGrowthMib = 16;
constexpr double kMib = 1 << 20;

double HeapMib() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / kMib;
}

double ResidentMib() {
  long size = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / kMib;
}

/// Leaves a level that went wrong, by giving it up or by the retry button, with a second tap for the warning card.
void StartOver(Driver& game) {
  if (game.Popups().empty()) game.Press("OnPauseClick");
  game.Wait(2);
  if (game.Popups() != std::vector<std::string>{"Setting"}) return;
  const Ref<Node> scene = game.engine().scene();
  while (scene) Press(game, "OnPlayClick");
}

/// Frames are drawn too, so that what the renderer keeps counts as well.
void PlayLevel(Driver& game, int level, Pace pace) {
  GoToStage(game);
  while (GameData::Level_Show() == level) {
    PlanPlayer player(game, pace);
    game.Draw();
    player.Win(StoredPlan(player.Stage()).moves);
  }
  game.Wait(8);
  game.Draw();
}

}  // namespace

Outcome RunMarathon(int lastLevel, int steadyFrom) {
  Driver game({.device = Device({.size = {270, 480}})});
  game.Launch();
  Invariants invariants(game);
  nlohmann::ordered_json retries = nlohmann::json::array(), memory = nlohmann::json::array();
  double steadyHeap = 0;

  for (int level = 1; level <= lastLevel; ++level) {
    for (int tries = 1; GameData::Level_Show() == level; ++tries) {
      try {
        PlayLevel(game, level, {1, 1 + 0.25 * (tries - 1)});
      } catch (const PlanFailure& failure) {
        retries.push_back(fmt::format("level {}: {}", level, failure.what()));
        Log::Warn("{}", retries.back().get<std::string>());
        if (tries == kMostTries) return {{{"retries", retries}}, {fmt::format("level {} cannot be won", level)}};
        StartOver(game);
      }
      invariants.Check();
    }
    if (level == steadyFrom) steadyHeap = HeapMib();
    if (level % kSampleEvery == 0 || level == lastLevel) {
      memory.push_back({{"level", level}, {"heap_mib", HeapMib()}, {"resident_mib", ResidentMib()}});
      fmt::print(stderr, "{}\n", memory.back().dump());
    }
  }
  const double growth = lastLevel < steadyFrom ? 0 : HeapMib() - steadyHeap;
  FindWayOut(game);
  invariants.Check();

  Outcome outcome{
      {{"levels", lastLevel}, {"hours", game.engine().Time() / 3600}, {"retries", retries}, {"memory", memory}}};
  if (growth > kMostGrowthMib) outcome.faults.push_back(fmt::format("the heap grew by {:.1f} MiB", growth));
  return outcome;
}

}  // namespace quillon::soak
