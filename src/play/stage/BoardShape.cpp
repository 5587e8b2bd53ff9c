#include "play/stage/BoardShape.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"

namespace quillon {
namespace {

auto& shapes = PerRun<std::map<std::string, BoardShape>>();
/// Each layer's colour from the file, with its tint once made.
auto& tints = PerRun<std::vector<std::pair<Pixel, TexturePtr>>>();
auto& grainColor = PerRun<Pixel>();

Pixel ColorNamed(const std::string& hex) {
  const auto value = std::stoul(hex.substr(1), nullptr, 16);
  return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
          static_cast<std::uint8_t>(value), 255};
}

/// Light grain pixels take the layer's colour, dark ones the grain's.
Bitmap Colored(const Bitmap& grain, Pixel light, Pixel dark) {
  std::array<Pixel, 256> byShare{};
  for (int share = 0; share < 256; ++share) {
    const auto mix = [share](std::uint8_t from, std::uint8_t to) {
      return static_cast<std::uint8_t>((from * (255 - share) + to * share + 127) / 255);
    };
    byShare[share] = {mix(dark.r, light.r), mix(dark.g, light.g), mix(dark.b, light.b), 255};
  }
  Bitmap tint(grain.width, grain.height);
  std::ranges::transform(grain.pixels, tint.pixels.begin(), [&](Pixel pixel) { return byShare[pixel.r]; });
  return tint;
}

BoardShape::Type TypeNamed(const std::string& name) {
  using enum BoardShape::Type;
  return name == "polygon" ? polygon : name == "circle" ? circle : name == "bar" ? bar : None;
}

}  // namespace

const std::map<std::string, BoardShape>& BoardShape::All() {
  if (!shapes.empty()) return shapes;
  const auto file = nlohmann::json::parse(Engine::Current().platform().Files().ReadText("boards.json"));
  for (const auto& [name, entry] : file.items()) {
    BoardShape& shape = shapes[name];
    shape.type = TypeNamed(entry.at("shapeType"));
    for (const auto& point : entry.at("outline"))
      shape.outline.emplace_back(point[0].get<float>(), point[1].get<float>());
  }
  return shapes;
}

TexturePtr BoardShape::Tint(int layer) {
  if (tints.empty()) {
    const auto file = nlohmann::json::parse(Engine::Current().platform().Files().ReadText("tints.json"));
    for (const auto& colour : file.at("layers")) tints.push_back({ColorNamed(colour), nullptr});
    grainColor = ColorNamed(file.at("grain"));
  }
  auto& [light, made] = tints.at(layer);
  if (!made) {
    made = Texture::Deferred([grain = Sprite::Load(kGrainPath).texture, light = light, dark = grainColor] {
      return Colored(grain->Pixels(), light, dark);
    });
  }
  return made;
}

}  // namespace quillon
