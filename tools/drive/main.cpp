/*
 * Runs one headless game from standard input: each line that is not blank is a command, and its
 * answer goes to standard output as one line of JSON. The options are parsed first, because the
 * driver is built from them once and then serves every command. After a session the exit code is 0
 * only if every answer was ok and the driver counted no errors.
 */
#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>
#include <nlohmann/json.hpp>

#include "drive/Commands.h"
#include "drive/Driver.h"
#include "engine/platform/Log.h"
#include "engine/platform/ScreenSize.h"

namespace quillon {
namespace {

void AddOptions(CLI::App& app, DriverOptions& options) {
  HeadlessOptions& device = options.device;
  app.add_option("--profile", device.profileDir, "Keep the saved state in this folder instead of a fresh profile");
  app.add_option("--assets", device.assetsDir, "Search this folder before the packaged assets")
      ->check(CLI::ExistingDirectory);
  app.add_option_function<std::string>(
      "--seed",
      [&](const std::string& text) {
        // from_chars stops at the first character that is not a digit, so the end must be compared
        // too: 12x gives 12 but leaves the x, and is refused. An empty text, a minus sign or a
        // number beyond 64 bits sets the fault.
        const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), device.seed);
        if (fault != std::errc() || end != text.data() + text.size()) {
          throw CLI::ValidationError("--seed", "expected a whole number from 0 to 18446744073709551615");
        }
      },
      "Seed of the random source");
  app.add_option_function<std::string>(
      "--size",
      [&](const std::string& text) {
        const auto size = ParseScreenSize(text);
        if (!size) throw CLI::ValidationError("--size", "expected a size such as 540x960");
        device.size = *size;
      },
      "Screen size in pixels, as WxH");
  app.add_option_function<std::string>(
      "--now",
      [&](const std::string& text) {
        const auto now = DateTime::Parse(text);
        if (!now) throw CLI::ValidationError("--now", "expected a date and time such as 2027-01-31T23:59:00");
        device.now = *now;
      },
      "The device's local date and time");
  const std::map<std::string, AdMode> modes{
      {"watch", AdMode::kWatch}, {"skip", AdMode::kSkip}, {"none", AdMode::kNone}};
  app.add_option("--ads", options.ads, "watch, skip or none")
      ->transform(CLI::CheckedTransformer(modes).description(""));
  app.add_flag_callback(
      "--verbose", [] { Log::SetVerbose(true); }, "Write the debug log");
}

bool Serve(Driver& driver) {
  bool ok = true;
  for (std::string line; std::getline(std::cin, line);) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    const auto answer = RunCommand(driver, line);
    // A failed command does not end the session; the later ones still run, and the failure shows
    // in the exit code.
    ok &= answer["ok"].get<bool>();
    // Invalid UTF-8 is replaced, as dump would otherwise throw and end the session. The flush lets
    // a caller wait for each answer before it sends the next command.
    std::cout << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
  }
  return ok && driver.ErrorCount() == 0;
}

}  // namespace
}  // namespace quillon

int main(int argc, char** argv) try {
  CLI::App app{"Plays Quillon without a window: one command a line in, one line of JSON out."};
  quillon::DriverOptions options;
  quillon::AddOptions(app, options);
  // Returns from main on a bad option, before a driver is built.
  CLI11_PARSE(app, argc, argv);

  quillon::Driver driver(options);
  return quillon::Serve(driver) ? 0 : 1;
} catch (const std::exception& error) {
  quillon::Log::Error("{}", error.what());
  return 1;
}
