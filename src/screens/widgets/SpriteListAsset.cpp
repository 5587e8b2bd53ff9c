#include "screens/widgets/SpriteListAsset.h"

#include <nlohmann/json.hpp>

#include "core/Device.h"
#include "engine/platform/Platform.h"

namespace quillon {

SpriteListAsset SpriteListAsset::Load(std::string_view path) {
  const auto json = nlohmann::json::parse(device::Current().Files().ReadText(std::string(path) + ".json"));
  SpriteListAsset list;
  for (const auto& sprite : json.at("sprites")) list.sprites.push_back(Sprite::Load(sprite.get<std::string>()));
  return list;
}

}  // namespace quillon
