#pragma once

#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace quillon {

class AssetFiles;

/// How much of a JSON text the game takes: far above anything it ships or saves, and far below what would cost it
/// gigabytes or its stack. The nesting is measured before the text is parsed, so nothing recursive meets a deep text.
struct JsonBound {
  std::size_t mostBytes = std::size_t{4} << 20;
  int mostDepth = 32;
};

/// A JSON text, or an entry of one, that the game refuses. The message begins with the name of the file or key.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Every JSON text that the game reads goes through here. `name` (a file or a saved key) begins the message of the
/// JsonError thrown when the text is past the bound or is not JSON.
template <class Json = nlohmann::json>
Json ParseJson(std::string_view bytes, std::string_view name, JsonBound bound = {});

/// The file found at `onDisk` for the asset `path`. Throws like ParseJson, and when it cannot be read; a file far past
/// the bound is not read at all.
template <class Json = nlohmann::json>
Json ReadJsonAt(const std::string& onDisk, std::string_view path, JsonBound bound = {});

/// Throws JsonError to refuse a copy of a file as a whole, as if it were not JSON.
template <class Json>
using JsonCheck = std::type_identity_t<std::function<void(const Json&)>>;

/// The first copy of the asset `path`, searching the roots in order, that is JSON within the bound and that `check`
/// takes. A damaged copy with a sound one behind it, such as the packaged one, costs one line of the log and the sound
/// one stands in. Throws JsonError, naming the path, when there is no copy or none is sound.
template <class Json = nlohmann::json>
Json ReadJsonFile(const AssetFiles& files, std::string_view path, JsonBound bound = {},
                  const JsonCheck<Json>& check = nullptr);

/// Names a refusal in the log once a run, however often its file is read again.
void ReportOnce(const std::string& line);

/// A check that refuses a text whose top is not an object.
template <class Json>
void RequireObject(const Json& json, std::string_view path) {
  if (!json.is_object()) throw JsonError(std::string(path) + ": the text is not an object");
}

extern template nlohmann::json ParseJson(std::string_view, std::string_view, JsonBound);
extern template nlohmann::ordered_json ParseJson(std::string_view, std::string_view, JsonBound);
extern template nlohmann::json ReadJsonAt(const std::string&, std::string_view, JsonBound);
extern template nlohmann::ordered_json ReadJsonAt(const std::string&, std::string_view, JsonBound);
extern template nlohmann::json ReadJsonFile(const AssetFiles&, std::string_view, JsonBound,
                                            const JsonCheck<nlohmann::json>&);
extern template nlohmann::ordered_json ReadJsonFile(const AssetFiles&, std::string_view, JsonBound,
                                                    const JsonCheck<nlohmann::ordered_json>&);

}  // namespace quillon
