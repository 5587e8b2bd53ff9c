/*
 * Turns a JSON list of picture paths into sprites, from an asset file or from bytes in memory.
 * Both ways in hand Take a reader that parses the list and checks its shape; Take resolves the
 * entries and catches a JsonError from the reader. The caller therefore gets `count` sprites in
 * list order, some or all of them blank.
 */
#include "screens/widgets/SpriteListAsset.h"

#include <fmt/format.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/Device.h"
#include "engine/platform/JsonReader.h"
#include "engine/platform/Platform.h"

namespace quillon {

namespace {

/// A list of `count` pictures, or else none that stands.
void CheckList(const nlohmann::json& json, const std::string& file, std::size_t count) {
  RequireObject(json, file);
  const auto sprites = json.find("sprites");
  if (sprites == json.end() || !sprites->is_array()) throw JsonError(file + ": sprites is not a list");
  if (sprites->size() != count) {
    throw JsonError(fmt::format("{}: sprites has {} entries, not the {} it must have", file, sprites->size(), count));
  }
}

/// Each picture that the list names, or a blank one in its place; a list that cannot be read is `count` blanks.
SpriteListAsset Take(const std::function<nlohmann::json()>& read, const std::string& file, std::size_t count) {
  const AssetFiles& files = device::Current().Files();
  SpriteListAsset list;
  try {
    const auto json = read();
    std::vector<std::string> missing;
    for (const auto& entry : json["sprites"]) {
      const std::string picture = entry.is_string() ? entry.get<std::string>() : std::string();
      if (Sprite::Exists(picture) && files.Exists(picture + ".png")) {
        list.sprites.push_back(Sprite::Load(picture));
      } else {
        // Each earlier entry has pushed one sprite, so the size so far is this entry's index.
        missing.push_back(fmt::format("sprites[{}] {}", list.sprites.size(), entry.dump()));
        // The blank holds the place: if the second of three pictures is missing, the third still
        // sits at index 2.
        list.sprites.push_back(Sprite::Blank());
      }
    }
    // One line speaks for the whole list: with three bad entries it quotes the first and adds "nor
    // do 2 more".
    if (!missing.empty()) {
      ReportOnce(fmt::format("{}: {} names no picture{}", file, missing.front(),
                             missing.size() > 1 ? fmt::format(", nor do {} more", missing.size() - 1) : ""));
    }
  } catch (const JsonError& error) {
    ReportOnce(error.what());
    list.sprites.assign(count, Sprite::Blank());
  }
  return list;
}

}  // namespace

SpriteListAsset SpriteListAsset::Load(std::string_view path, std::size_t count) {
  const std::string file = std::string(path) + ".json";
  return Take(
      [&] {
        // The check runs as part of the read, so a list of the wrong shape or length counts as
        // damaged there, just like one that does not parse.
        return ReadJsonFile(device::Current().Files(), file, {},
                            [&](const auto& json) { CheckList(json, file, count); });
      },
      file, count);
}

SpriteListAsset SpriteListAsset::Parse(std::string_view json, const std::string& file, std::size_t count) {
  return Take(
      [&] {
        auto list = ParseJson(json, file);
        CheckList(list, file, count);
        return list;
      },
      file, count);
}

}  // namespace quillon
