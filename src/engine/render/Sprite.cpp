#include "engine/render/Sprite.h"

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/platform/Platform.h"

namespace quillon {
namespace {

using Catalogue = std::map<std::string, Sprite, std::less<>>;

Catalogue& catalogue = PerRun<Catalogue>();

const AssetFiles& Files() { return Engine::Current().platform().Files(); }

Catalogue& KnownSprites() {
  if (!catalogue.empty()) return catalogue;
  for (const std::string& file : Files().List("Index")) {
    if (!file.ends_with(".json")) continue;
    const auto index = nlohmann::json::parse(Files().ReadText(file));
    for (const auto& [path, facts] : index.items()) {
      const auto border = facts.value("border", std::array<float, 4>{});
      catalogue[path] = {.size = {facts.at("w").get<float>(), facts.at("h").get<float>()},
                         .border = {border[0], border[1], border[2], border[3]}};
    }
  }
  return catalogue;
}

/// Found when the sprite is first loaded, so that reading it, perhaps on another thread, needs nothing of the engine.
Bitmap ReadPicture(const std::string& file, const std::optional<std::string>& onDisk) {
  if (!onDisk) throw std::runtime_error("missing asset: " + file);
  const std::string png = AssetFiles::ReadFound(*onDisk, file);
  try {
    return Bitmap::FromPng(png);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(file + " is " + error.what());
  }
}

}  // namespace

Sprite Sprite::Load(std::string_view path) {
  const auto found = KnownSprites().find(path);
  if (found == catalogue.end()) throw std::runtime_error("missing sprite " + std::string(path));
  Sprite& sprite = found->second;
  if (!sprite) {
    std::string file = found->first + ".png";
    std::optional<std::string> onDisk = Files().TryFind(file);
    sprite.texture =
        Texture::FromFile([file = std::move(file), onDisk = std::move(onDisk)] { return ReadPicture(file, onDisk); });
  }
  return sprite;
}

bool Sprite::Exists(std::string_view path) { return KnownSprites().contains(path); }

Sprite Sprite::FromTexture(TexturePtr texture) {
  const Vec2 size(texture->Pixels().width, texture->Pixels().height);
  return {std::move(texture), size};
}

}  // namespace quillon
