/*
 * Reads JSON within a bound on its bytes and nesting. ReadJsonFile tries the copies of an asset in
 * order, each through ReadJsonAt, which loads the bytes, and ParseJson, which measures size and
 * depth before it parses. Failures travel as JsonError, the one type that makes ReadJsonFile go on
 * to the next copy.
 */
#include "engine/platform/JsonReader.h"

#include <fmt/format.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/AssetFiles.h"
#include "engine/scene/PerRun.h"

namespace quillon {
namespace {

auto& reported = PerRun<std::set<std::string, std::less<>>>();

/// Counts brackets outside strings; the parser itself finds what else is wrong with the text.
void CheckDepth(std::string_view bytes, std::string_view name, int mostDepth) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const char c = bytes[at];
    if (inString) {
      // In ["\"]"] the backslash sets escaped, so the quote after it does not end the string and
      // the first ] is not counted; only the last one brings the depth back to 0.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > mostDepth)
        throw JsonError(fmt::format("{}: nested deeper than {} at byte {}", name, mostDepth, at));
    } else if (c == ']' || c == '}') {
      // Stray closing brackets can take this below zero, but the parser refuses such a text.
      --depth;
    }
  }
}

/// The parser's own words without its code, "parse error at line 1, column 9: syntax error while parsing …", and
/// short, though they quote what they last read.
std::string Plainly(std::string_view what) {
  constexpr std::size_t kMostLength = 240;
  // From "[json.exception.parse_error.101] parse error" only "parse error" is left.
  if (const auto code = what.find("] "); what.starts_with("[json.exception.") && code != std::string_view::npos) {
    what.remove_prefix(code + 2);
  }
  if (what.size() <= kMostLength) return std::string(what);
  return fmt::format("{}… ({} bytes in all)", what.substr(0, kMostLength), what.size());
}

}  // namespace

void ReportOnce(const std::string& line) {
  if (reported.insert(line).second) Engine::Report(line);
}

template <class Json>
Json ParseJson(std::string_view bytes, std::string_view name, JsonBound bound) {
  if (bytes.size() > bound.mostBytes) {
    throw JsonError(fmt::format("{}: {} bytes, more than the {} it may hold", name, bytes.size(), bound.mostBytes));
  }
  CheckDepth(bytes, name, bound.mostDepth);
  try {
    return Json::parse(bytes);
  } catch (const nlohmann::json::exception& error) {
    throw JsonError(fmt::format("{}: the text is not JSON: {}", name, Plainly(error.what())));
  }
}

template <class Json>
Json ReadJsonAt(const std::string& onDisk, std::string_view path, JsonBound bound) {
  std::error_code unknown;
  // On failure file_size returns the largest value of its type, so the error is tested first. A
  // file of unknown size is still read, and ParseJson then checks its length.
  if (const auto size = std::filesystem::file_size(onDisk, unknown); !unknown && size > bound.mostBytes) {
    throw JsonError(fmt::format("{}: {} bytes, more than the {} it may hold", path, size, bound.mostBytes));
  }
  std::string bytes;
  try {
    bytes = AssetFiles::ReadFound(onDisk, path);
  } catch (const std::runtime_error&) {
    throw JsonError(fmt::format("{}: the file cannot be read", path));
  }
  // This stays outside the try: a JsonError is a runtime_error too, and its message would be
  // replaced by the one above.
  return ParseJson<Json>(bytes, path, bound);
}

template <class Json>
Json ReadJsonFile(const AssetFiles& files, std::string_view path, JsonBound bound, const JsonCheck<Json>& check) {
  const std::vector<std::string> copies = files.FindAll(path);
  if (copies.empty()) throw JsonError(fmt::format("{}: the file is missing", path));
  std::optional<JsonError> first;
  for (const std::string& copy : copies) {
    try {
      Json json = ReadJsonAt<Json>(copy, path, bound);
      if (check) check(json);
      if (first) ReportOnce(fmt::format("{}; the packaged one stands in", first->what()));
      return json;
    } catch (const JsonError& error) {
      // Only the first refusal is kept: if copies one and two fail and three is sound, the log
      // tells what was wrong with one.
      if (!first) first = error;
    }
  }
  throw *first;
}

// The template bodies are in this file alone, so another Json type needs its lines here and among
// the extern ones in the header.
template nlohmann::json ParseJson(std::string_view, std::string_view, JsonBound);
template nlohmann::ordered_json ParseJson(std::string_view, std::string_view, JsonBound);
template nlohmann::json ReadJsonAt(const std::string&, std::string_view, JsonBound);
template nlohmann::ordered_json ReadJsonAt(const std::string&, std::string_view, JsonBound);
template nlohmann::json ReadJsonFile(const AssetFiles&, std::string_view, JsonBound, const JsonCheck<nlohmann::json>&);
template nlohmann::ordered_json ReadJsonFile(const AssetFiles&, std::string_view, JsonBound,
                                             const JsonCheck<nlohmann::ordered_json>&);

}  // namespace quillon
