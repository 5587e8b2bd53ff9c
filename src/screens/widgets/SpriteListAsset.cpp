#include "screens/widgets/SpriteListAsset.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/Device.h"
#include "engine/platform/JsonReader.h"
#include "engine/platform/Platform.h"

namespace quillon {

SpriteListAsset SpriteListAsset::Load(std::string_view path, std::size_t count) {
  const std::string file = std::string(path) + ".json";
  const AssetFiles& files = device::Current().Files();
  SpriteListAsset list;
  try {
    const auto json = ReadJsonFile(files, file, {}, [&](const nlohmann::json& json) {
      RequireObject(json, file);
      const auto sprites = json.find("sprites");
      if (sprites == json.end() || !sprites->is_array()) throw JsonError(file + ": sprites is not a list");
      if (sprites->size() != count) {
        throw JsonError(
            fmt::format("{}: sprites has {} entries, not the {} it must have", file, sprites->size(), count));
      }
    });
    std::vector<std::string> missing;
    for (const auto& entry : json["sprites"]) {
      const std::string picture = entry.is_string() ? entry.get<std::string>() : std::string();
      if (Sprite::Exists(picture) && files.Exists(picture + ".png")) {
        list.sprites.push_back(Sprite::Load(picture));
      } else {
        missing.push_back(fmt::format("sprites[{}] {}", list.sprites.size(), entry.dump()));
        list.sprites.push_back(Sprite::Blank());
      }
    }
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

}  // namespace quillon
