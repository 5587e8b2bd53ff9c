/*
 * Measures the stages of a batch and lists whatever breaks the rules of the course. Report first
 * checks the stored layouts against their bands, then has the workers play each stage and send its
 * figures back as text to fill one table. The printed rows are filtered from that table, and
 * difficulty is judged while they are printed. All findings gather in a single list, and the
 * result is true only if it stays empty.
 */
#include <fmt/format.h>

#include <set>
#include <sstream>

#include "stages/Curriculum.h"
#include "stages/Soundness.h"
#include "stages/Workers.h"
#include "stages/commands/Commands.h"
#include "stages/play/CarelessPlayer.h"

namespace quillon::stages {
namespace {

/// The few stages of the first bands and the hard ones are played more often, for a rate that means something.
constexpr int kMorePlaysWhenHandMade = 20, kMorePlaysWhenHard = 3;

struct Figures {
  int boards = 0, moves = 0;
  double seconds = 0, carelessRate = 0;
  std::string family;
};

using Table = std::map<StageId, Figures>;
using Filter = std::function<bool(StageId)>;

// Runs as a job, so its result travels as text: the seconds, a space, then the rate, in the order
// in which Report reads them back. `plays` must be above zero, since the rate is divided by it.
std::string Measure(const Library& library, StageId stage, int plays) {
  const Venue venue = library.VenueOf(stage);
  plays *= IsHandMade(stage) ? kMorePlaysWhenHandMade : IsHard(stage) ? kMorePlaysWhenHard : 1;
  Dice dice(~static_cast<std::uint64_t>(stage.number));
  double wins = 0;
  for (int play = 0; play < plays; ++play) wins += CarelessPlayerWins(venue, dice);
  Trial trial(venue);
  trial.player().Win(library.PlanOf(stage).moves);
  return fmt::format("{} {}", trial.player().Seconds(), wins / plays);
}

/// Lowest, mean and highest.
struct Spread {
  // `low` starts high so that the first Add replaces it. Mean needs at least one value, which Row
  // makes sure of.
  double low = 1e9, high = 0, sum = 0, count = 0;

  void Add(double value) { low = std::min(low, value), high = std::max(high, value), sum += value, ++count; }
  double Mean() const { return sum / count; }
  std::string Text() const { return fmt::format("{:3.0f} {:5.1f} {:3.0f}", low, Mean(), high); }
};

/// Prints the stages that pass the filter as one row, and returns their careless rate, if there are any.
std::optional<double> Row(const Table& table, const std::string& title, const Filter& filter) {
  Spread boards, moves, seconds, careless;
  std::set<std::string> families;
  for (const auto& [stage, figures] : table) {
    if (!filter(stage)) continue;
    boards.Add(figures.boards);
    moves.Add(figures.moves);
    seconds.Add(figures.seconds);
    careless.Add(figures.carelessRate);
    families.insert(figures.family);
  }
  // A stage that passes always adds its family name, so an empty set means there is no mean to
  // take.
  if (families.empty()) return {};
  fmt::print("{:<22}{:>6}  {}  {}  {}{:>10}{:>9.1f}%\n", title, boards.count, boards.Text(), moves.Text(),
             seconds.Text(), families.size(), 100 * careless.Mean());
  return careless.Mean();
}

void PrintRows(const Table& table, std::vector<std::string>& faults) {
  // The widths must match those in Row: a Spread takes 3 + 1 + 5 + 1 + 3 = 13 places with two
  // spaces before it, which makes the 15 of these headings.
  fmt::print("{:<22}{:>6}{:>15}{:>15}{:>15}{:>10}{:>10}\n", "(lowest mean highest)", "stages", "boards", "moves",
             "seconds", "families", "careless");
  std::optional<double> before;
  for (const Band& band : kBands) {
    const auto inBand = [&](StageId s) {
      return !s.listed && LevelOf(s) >= band.firstLevel && LevelOf(s) <= band.lastLevel;
    };
    const std::string title = fmt::format("levels {} to {}", band.firstLevel, band.lastLevel);
    const auto rate = Row(table, title, inBand);
    Row(table, "  first stages", [&](StageId s) { return inBand(s) && s.number % 2 == 0; });
    Row(table, "  second stages", [&](StageId s) { return inBand(s) && s.number % 2 == 1; });
    const auto hard = Row(table, "    hard", [&](StageId s) { return inBand(s) && IsHard(s); });
    // A step of two keeps the parity, so first stages are compared with first ones and second with
    // second.
    const auto beside = Row(table, "    their neighbours",
                            [&](StageId s) { return inBand(s) && (IsHard({s.number - 2}) || IsHard({s.number + 2})); });
    if (rate && before && *rate >= *before) faults.push_back(title + " are no harder than those before");
    // With the neighbours at 0.36, the hard ones may reach 0.18 at most.
    if (hard && beside && *hard > *beside / 2) faults.push_back("the hard ones of " + title + " are too easy");
    // A band without stages clears this, so the one after it is not compared.
    before = rate;
  }
  Row(table, "teaching stages", IsTeaching);
  Row(table, "daily stages", [](StageId s) { return s.listed && !IsTeaching(s); });
}

void PrintVariety(const std::map<StageId, LevelData>& layouts) {
  std::set<std::string> shapes;
  int locked = 0, keys = 0;
  for (const auto& entry : layouts) {
    for (const Config::Block& board : entry.second.blocks) shapes.insert(board.name);
    locked += !entry.second.rewardIndexs.empty();
    keys += std::ranges::any_of(entry.second.holes, [](const Config::Hole& hole) { return hole.key.type >= 0; });
  }
  fmt::print("{} board shapes; {} stages with a locked hole, {} with a key\n", shapes.size(), locked, keys);
}

}  // namespace

std::vector<std::string> FindBreaches(const Library& library, const std::map<StageId, LevelData>& layouts) {
  std::vector<std::string> faults;
  std::map<std::uint64_t, StageId> seen;
  for (const auto& [stage, layout] : layouts) {
    // emplace keeps the earlier entry, so a third copy is still reported against the first.
    const auto [first, fresh] = seen.emplace(Fingerprint(layout), stage);
    if (!fresh) faults.push_back(stage.Name() + " repeats " + first->second.Name());
    if (stage.listed) continue;
    const Band& band = BandOf(LevelOf(stage));
    const auto boards = std::ssize(layout.blocks);
    if (boards < band.fewestBoards[stage.number % 2] || boards > band.mostBoards[stage.number % 2]) {
      faults.push_back(fmt::format("{} has {} boards", stage.Name(), boards));
    }
    // The plan before is read from the library, not from the batch, so the check also covers the
    // first stage of a partial batch.
    if (!IsHandMade(stage) && library.PlanOf(stage).family == library.PlanOf({stage.number - 1}).family) {
      faults.push_back(stage.Name() + " is of the same family as the one before");
    }
  }
  return faults;
}

bool Report(const Batch& batch, int plays) {
  const std::map<StageId, LevelData> layouts = batch.library.Read(batch.stages);
  std::vector<std::string> faults = FindBreaches(batch.library, layouts);
  Table table;
  RunJobs(
      "playing", std::ssize(batch.stages), batch.workers,
      [&](int job) { return Measure(batch.library, batch.stages[job], plays); },
      [&](int job, const JobResult& result) {
        const StageId stage = batch.stages[job];
        // A failed stage gets no entry in the table, so the rows average only those that were
        // played.
        if (!result.ok) return faults.push_back(stage.Name() + ": " + result.text);
        const Plan& plan = batch.library.PlanOf(stage);
        Figures& figures = table[stage];
        figures.boards = std::ssize(layouts.at(stage).blocks);
        figures.moves = std::ssize(plan.moves);
        figures.family = plan.family;
        std::istringstream(result.text) >> figures.seconds >> figures.carelessRate;
      });
  // Must come before the faults are printed, as it adds its own.
  PrintRows(table, faults);
  PrintVariety(layouts);
  for (const std::string& fault : faults) fmt::print("{}\n", fault);
  fmt::print("{} faults\n", faults.size());
  return faults.empty();
}

}  // namespace quillon::stages
