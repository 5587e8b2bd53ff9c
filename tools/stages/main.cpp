/*
 * Reads the command line, picks the stages it names and hands them to one of four commands.
 * Options write straight into local variables, which the subcommands share, since a run accepts
 * exactly one of them. After parsing, the full list of stages is narrowed to the requested ones,
 * and the chosen command's result becomes the exit code. Exceptions from any of these steps end in
 * the handler around `main`, which logs them and returns 1.
 */
#include <CLI/CLI.hpp>
#include <thread>

#include "engine/platform/Log.h"
#include "stages/Curriculum.h"
#include "stages/commands/Commands.h"

int main(int argc, char** argv) try {
  using namespace quillon;
  using namespace quillon::stages;

  CLI::App app{"Makes, proves and measures Quillon's stages by playing the real game."};
  // Fallthrough lets general options follow the subcommand. Subcommands take the setting over when
  // they are created, so it must come before them.
  app.require_subcommand(1)->fallthrough();
  std::string assets, plans, picture;
  // The thread count may be reported as 0, hence the minimum of one worker.
  int workers = static_cast<int>(std::max(1u, std::thread::hardware_concurrency())), plays = 1;
  std::optional<int> first, last;
  std::optional<double> pace;
  bool list = false, mend = false, inPlace = false;
  app.add_option("--assets", assets, "The folder of Level.json and Level/, instead of this checkout's");
  app.add_option("--plans", plans, "The folder of the plans, instead of this checkout's");
  app.add_option("-j,--jobs", workers, "How many processes to use")->check(CLI::PositiveNumber);
  app.add_flag("--list", list, "Work on the list of teaching and daily stages instead of the stage files");
  app.add_flag_callback(
      "--verbose", [] { Log::SetVerbose(true); }, "Write the debug log, with every layout tried");

  const auto command = [&](const char* name, const char* description) {
    CLI::App* added = app.add_subcommand(name, description);
    CLI::Option* from = added->add_option("FIRST", first, "Without a range: every stage file and the list");
    // FIRST is added before LAST, which fixes their order on the command line, and it is refused
    // without LAST.
    from->check(CLI::Range(0, kStageCount - 1))->needs(added->add_option("LAST", last));
    return added;
  };
  CLI::App* generate = command("generate", "Make stages and their plans");
  generate->add_flag("--mend", mend, "Keep what still proves, and redo only the rest");
  CLI::App* prove = command("prove", "Check that stages are sound and won by their plans");
  prove->add_option("--pace", pace, "Seconds a move, instead of the three usual paces")->check(CLI::Range(0.5, 10.0));
  prove->add_flag("--in-place", inPlace, "Reach each second stage by winning the first");
  CLI::App* sheet = command("sheet", "Draw a contact sheet");
  sheet->add_option("OUT", picture, "The PNG file")->required();
  CLI::App* report = command("report", "Measure size, length and difficulty by band");
  report->add_option("--plays", plays, "Careless plays of each stage")->check(CLI::PositiveNumber);
  // Returns from `main` on a parse error or after printing help, so nothing below runs then.
  CLI11_PARSE(app, argc, argv);

  Library library(assets, plans);
  Batch batch{library, AllStages(), workers};
  // Without a range everything stays, or just the listed stages under `--list`. With one, `prove 3
  // 5` keeps stage files 3, 4 and 5, and adding `--list` keeps the listed stages of those numbers
  // instead. A reversed range matches nothing and ends in the error below.
  std::erase_if(batch.stages, [&](StageId stage) {
    if (!first) return list && !stage.listed;
    return stage.listed != list || stage.number < *first || stage.number > *last;
  });
  if (batch.stages.empty()) throw std::runtime_error("the range holds no stage");

  // The last branch needs no test, because parsing has made sure that one subcommand was given.
  const bool ok = generate->parsed() ? Generate(batch, mend)
                  : prove->parsed()  ? ProveAll(batch, pace, inPlace)
                  : sheet->parsed()  ? DrawSheet(batch, picture)
                                     : Report(batch, plays);
  return ok ? 0 : 1;
} catch (const std::exception& error) {
  quillon::Log::Error("{}", error.what());
  return 1;
}
