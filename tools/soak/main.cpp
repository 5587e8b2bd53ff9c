/*
 * Runs one of five kinds of trial, named by a subcommand, from within the parsing of the command
 * line. The chosen callback fills `outcome` with figures and faults, and once parsing is over both
 * are printed as one JSON object on standard output. Faults make the exit code 1, as does an
 * exception, which is logged in place of the JSON.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <thread>

#include "engine/platform/Log.h"
#include "soak/Soak.h"

int main(int argc, char** argv) try {
  using namespace quillon;
  using namespace quillon::soak;

  CLI::App app{"Puts the whole of Quillon through long trials, and prints the figures and the faults as JSON."};
  // Set before the subcommands are added, because they inherit it. Through `fallthrough`, `-j 4`
  // may also stand after the name of a subcommand.
  app.require_subcommand(1)->fallthrough()->option_defaults()->always_capture_default();
  // `hardware_concurrency` may return 0 where it cannot tell, and then one process is used.
  int workers = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  int runs = 400, events = 2500, seed = 0, kills = 200, levels = 1700;
  std::vector<std::string> keys;
  app.add_option("-j,--jobs", workers, "How many processes to use")->check(CLI::PositiveNumber);
  app.add_flag_callback(
      "--verbose", [] { Log::SetVerbose(true); }, "Write the debug log, with every event of a monkey");
  app.add_option("--assets", assetsDir, "Search this folder before the packaged assets, for stages not yet shipped");

  Outcome outcome;
  CLI::App* monkeys = app.add_subcommand("monkeys", "Random input, from saves at eight levels and in each ad mode");
  monkeys->add_option("RUNS", runs)->check(CLI::PositiveNumber);
  monkeys->add_option("--events", events, "Of each run")->check(CLI::PositiveNumber);
  monkeys->add_option("--seed", seed, "Of the first run")->check(CLI::NonNegativeNumber);
  monkeys->callback([&] { outcome = RunMonkeys(runs, events, seed, workers); });
  app.add_subcommand("kills", "SIGKILL amid gifts and purchases; nothing may be left half paid")
      ->callback([&] { outcome = RunKills(kills, workers); })
      ->add_option("COUNT", kills)
      ->check(CLI::PositiveNumber);
  app.add_subcommand("damage", "Nonsense in one saved key after the other; the game must play on")
      ->callback([&] { outcome = RunDamage(keys, workers); })
      ->add_option("KEYS", keys, "Without any: every key");
  app.add_subcommand("peaks", "The memory it takes to refuse a vast picture or a long text")->callback([&] {
    outcome = RunPeaks(workers);
  });
  app.add_subcommand("marathon", "From a fresh install through the levels by taps; memory must stay flat")
      ->callback([&] { outcome = RunMarathon(levels, 100); })
      ->add_option("LEVELS", levels)
      ->check(CLI::Range(1, 1700));
  // Returns from `main` after a request for help or a parse error, so the lines below run only
  // after a trial.
  CLI11_PARSE(app, argc, argv);

  outcome.figures["faults"] = outcome.faults;
  // Bytes that are not valid UTF-8 are replaced, since `dump` would otherwise throw on them and
  // the whole report would be lost.
  std::cout << outcome.figures.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  return outcome.faults.empty() ? 0 : 1;
} catch (const std::exception& error) {
  quillon::Log::Error("{}", error.what());
  return 1;
}
