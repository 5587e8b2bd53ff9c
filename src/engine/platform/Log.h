/*
 * Checks format strings against their arguments at compile time, then passes both to Write, which
 * is no template. Debug and Info test verbose_ first, so a quiet run skips the formatting, though
 * the caller still evaluates the arguments.
 */
#pragma once

#include <fmt/core.h>

#include <atomic>
#include <string_view>

namespace quillon {

/// The log, on standard error; safe from any thread. Debug and info lines are written only when verbose.
class Log {
 public:
  static void SetVerbose(bool verbose) { verbose_.store(verbose, std::memory_order_relaxed); }
  static bool Verbose() { return verbose_.load(std::memory_order_relaxed); }

  template <class... Args>
  static void Debug(fmt::format_string<Args...> format, Args&&... args) {
    if (Verbose()) Write(Level::Debug, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    if (Verbose()) Write(Level::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warn, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
  }

 private:
  // Write uses these values as indices into its table of spdlog levels.
  enum class Level { Debug, Info, Warn, Error };
  static void Write(Level level, fmt::string_view format, fmt::format_args args);

  // Relaxed order is enough, as the flag guards no other data.
  inline static std::atomic<bool> verbose_ = false;
};

}  // namespace quillon
