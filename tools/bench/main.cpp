/*
 * Takes the chosen measures one after another, spawning this same program afresh for each run so
 * that none starts with another's memory. The parent hands the child a measure's name and the
 * setup as arguments, and reads the figures back as JSON from its standard output. The hidden
 * --started option marks the child, which takes the measure itself instead of spawning again. The
 * figures of all measures are merged into one object.
 */
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>

#include "bench/Measures.h"
#include "bench/Playthrough.h"
#include "bench/Statistics.h"

namespace quillon::bench {
namespace {

struct Measure {
  std::string name;
  Figures (*take)(const Setup&);
  /// A short measure is easily disturbed, so it is taken several times and the median counts.
  int runs;
};

const std::vector<Measure> kMeasures{{"ticks", MeasureTicks, 5},       {"drawing", MeasureDrawing, 1},
                                     {"frames", MeasureFrames, 1},     {"start", MeasureFirstFrame, 5},
                                     {"build", MeasureStageBuild, 5},  {"memory", MeasureMemory, 1},
                                     {"saved_day", MeasureSavedDay, 3}};

/// Runs this program again with those arguments, and answers what it printed.
std::string OutputOfSelf(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "/proc/self/exe");
  // These pointers lead into the strings of arguments, which must not change until the spawn is
  // done.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  pid_t child = 0;
  const bool started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its write end, or the loop below would never see the end of the
  // output.
  close(ends[1]);

  std::string output;
  // Read to the end before waiting: a child with more output than the pipe holds would block, and
  // waitpid with it.
  for (char letter = 0; read(ends[0], &letter, 1) == 1;) output += letter;
  close(ends[0]);
  int status = 0;
  // A status other than 0 covers both a failing exit code and death by a signal.
  if (!started || waitpid(child, &status, 0) != child || status != 0) throw std::runtime_error("a measure failed");
  return output;
}

Figures TakeInFreshProcesses(const Measure& measure, const Setup& setup) {
  std::vector<Figures> runs;
  while (std::ssize(runs) < measure.runs) {
    // The time is formatted last, just before the spawn, so that the child's loading counts from
    // there.
    runs.push_back(Figures::parse(
        OutputOfSelf({measure.name, fmt::format("--stage={}", setup.stage), fmt::format("--explain={}", setup.explain),
                      fmt::format("--started={:f}", NowMs())})));
  }
  Figures figures = runs.front();
  for (auto& [name, figure] : figures.items()) {
    std::vector<double> samples;
    for (const Figures& run : runs) samples.push_back(run[name]);
    // Five samples give the third smallest, since ceil(0.5 * 5) is 3, and a median of 1.234
    // becomes 1.23. Integers keep the first run's value.
    if (figure.is_number_float()) figure = std::round(Median(samples) * 100) / 100;
  }
  return figures;
}

}  // namespace
}  // namespace quillon::bench

int main(int argc, char** argv) try {
  using namespace quillon::bench;

  std::vector<std::string> names, wanted;
  for (const Measure& measure : kMeasures) names.push_back(measure.name);
  Setup setup;
  CLI::App app{"Measures how fast Quillon runs on its largest stage, and prints the figures as one JSON object."};
  app.add_option("measures", wanted, "Take only these")->check(CLI::IsMember(names));
  const auto* stage = app.add_option("--stage", setup.stage, "Play this stage instead of the largest");
  app.add_flag("--explain", setup.explain,
               "Write both sides of the ratios and the time of every frame to standard error");
  const auto* isChild = app.add_option("--started", setup.startedMs)->group("");
  CLI11_PARSE(app, argc, argv);

  if (!*stage) setup.stage = LargestStage();
  if (setup.explain && !*isChild) std::cerr << "stage " << setup.stage << '\n';
  Figures figures = Figures::object();
  for (const Measure& measure : kMeasures) {
    // The table's order decides, not the command line's, and a measure named twice is taken once.
    if (!wanted.empty() && std::ranges::count(wanted, measure.name) == 0) continue;
    figures.update(*isChild ? measure.take(setup) : TakeInFreshProcesses(measure, setup));
  }
  std::cout << figures.dump() << '\n';
} catch (const std::exception& error) {
  std::cerr << "quillon-bench: " << error.what() << '\n';
  return 1;
}
