/*
 * Formats a line with fmt and hands it to one spdlog logger, made on the first Write.
 */
#include "engine/platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace quillon {
namespace {

spdlog::logger MakeLogger() {
  spdlog::logger logger("quillon", std::make_shared<spdlog::sinks::stderr_sink_mt>());
  logger.set_level(spdlog::level::debug);
  logger.set_pattern("%H:%M:%S.%e %l: %v");
  return logger;
}

}  // namespace

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
  // Indexed by Level, so both must keep the same order.
  static constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info,
                                                          spdlog::level::warn, spdlog::level::err};
  static spdlog::logger logger = MakeLogger();
  const std::string line = fmt::vformat(format, args);
  // Passed as finished text, so braces that came in with an argument are not read as a format
  // again.
  logger.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(line));
}

}  // namespace quillon
