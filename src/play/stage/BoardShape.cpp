/*
 * Reads the outlines and the layer colours of boards from two JSON files, each on first use, and
 * keeps the results for the run. All fills the table of shapes through ReadShape, whose errors
 * cost one entry. Tint reads the colours, then makes one texture for each layer asked for, by
 * passing the shared grain picture through Colored. Faults in either file are reported to the
 * engine and worked around, not thrown to the caller.
 */
#include "play/stage/BoardShape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/Engine.h"
#include "engine/platform/JsonReader.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"
#include "play/stage/LevelData.h"

namespace quillon {
namespace {

auto& shapes = PerRun<std::map<std::string, BoardShape>>();
/// Each layer's colour from the file, with its tint once made.
auto& tints = PerRun<std::vector<std::pair<Pixel, TexturePtr>>>();
auto& grainColor = PerRun<Pixel>();
/// Farther from its centre than any board could reach, at any scale that a stage may give it.
constexpr float kMostReach = 100;

// Expects text that ReadColor has checked. The casts keep the low byte: "#7b4625" gives 0x7b, 0x46
// and 0x25, that is 123, 70 and 37.
Pixel ColorNamed(const std::string& hex) {
  const auto value = std::stoul(hex.substr(1), nullptr, 16);
  return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
          static_cast<std::uint8_t>(value), 255};
}

/// Light grain pixels take the layer's colour, dark ones the grain's.
Bitmap Colored(const Bitmap& grain, Pixel light, Pixel dark) {
  // One entry for each grain brightness, so the mixing is done 256 times and not once per pixel.
  std::array<Pixel, 256> byShare{};
  for (int share = 0; share < 256; ++share) {
    const auto mix = [share](std::uint8_t from, std::uint8_t to) {
      // Adding 127 rounds to the nearest value. From 100 to 200 at share 128: (12700 + 25600 +
      // 127) / 255 = 150.
      return static_cast<std::uint8_t>((from * (255 - share) + to * share + 127) / 255);
    };
    byShare[share] = {mix(dark.r, light.r), mix(dark.g, light.g), mix(dark.b, light.b), 255};
  }
  Bitmap tint(grain.width, grain.height);
  // Only the red channel is read as brightness, so the grain picture has to be grey.
  std::ranges::transform(grain.pixels, tint.pixels.begin(), [&](Pixel pixel) { return byShare[pixel.r]; });
  return tint;
}

BoardShape::Type TypeNamed(const std::string& name) {
  using enum BoardShape::Type;
  // An unknown name is not refused; it gives None.
  return name == "polygon" ? polygon : name == "circle" ? circle : name == "bar" ? bar : None;
}

/// The file as a JSON object; an error names the file.
nlohmann::json ReadJson(const char* path) {
  return ReadJsonFile(Engine::Current().platform().Files(), path, {},
                      [&](const nlohmann::json& json) { RequireObject(json, path); });
}

/// Throws a message that names the field.
BoardShape ReadShape(const nlohmann::json& entry, const std::string& name) {
  constexpr std::size_t kMostCorners = 256;
  // Throws each time it is called, so the code after a failed test may rely on what was tested.
  const auto refuse = [&](std::string_view field, std::string_view fault) {
    throw std::runtime_error(fmt::format("boards.json: {}.{} {}", name, field, fault));
  };
  if (!entry.is_object()) refuse("", "is not an object");
  BoardShape shape;
  const auto type = entry.find("shapeType");
  if (type == entry.end() || !type->is_string()) refuse("shapeType", "is not a text");
  shape.type = TypeNamed(*type);
  const auto outline = entry.find("outline");
  if (outline == entry.end() || !outline->is_array() || outline->size() < 3 || outline->size() > kMostCorners) {
    refuse("outline", fmt::format("is not a list of 3 to {} corners", kMostCorners));
  }
  for (const auto& point : *outline) {
    // The size is tested before the two elements are read.
    const bool pair = point.is_array() && point.size() == 2 && point[0].is_number() && point[1].is_number();
    if (!pair) refuse("outline", "has a corner that is not two numbers");
    const Vec2 corner{point[0].get<float>(), point[1].get<float>()};
    if (!std::isfinite(corner.x) || !std::isfinite(corner.y) || glm::length(corner) > kMostReach) {
      refuse("outline", "has a corner far outside any board");
    }
    shape.outline.push_back(corner);
  }
  return shape;
}

/// A colour such as "#7b4625", or nothing.
std::optional<Pixel> ReadColor(const nlohmann::json& value) {
  // The length is tested before the first character is read, so an empty text gives nothing.
  const bool hex = value.is_string() && value.get<std::string>().size() == 7 && value.get<std::string>()[0] == '#' &&
                   value.get<std::string>().find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
  return hex ? std::optional(ColorNamed(value)) : std::nullopt;
}

}  // namespace

const std::map<std::string, BoardShape>& BoardShape::All() {
  static auto& read = PerRun(false);
  // The flag is set before the read, so a file that failed is not tried again; later calls get
  // what was read the first time.
  if (std::exchange(read, true)) return shapes;
  // A damaged entry leaves out that board alone, and a stage that uses it is refused when it is read.
  try {
    const auto file = ReadJson("boards.json");
    for (const auto& [name, entry] : file.items()) {
      try {
        // ReadShape throws before anything is added, so no half-read shape enters the table.
        shapes.emplace(name, ReadShape(entry, name));
      } catch (const std::exception& error) {
        Engine::Report(error.what());
      }
    }
  } catch (const std::exception& error) {
    Engine::Report(error.what());
  }
  return shapes;
}

TexturePtr BoardShape::Tint(int layer) {
  // Empty means not yet read. The loop below adds an entry for each layer even when the file
  // fails, so this runs once.
  if (tints.empty()) {
    // Damaged colours fall back to plain wood.
    constexpr Pixel kWood{222, 184, 135, 255}, kGrain{123, 70, 37, 255};
    nlohmann::json file;
    try {
      file = ReadJson("tints.json");
    } catch (const std::exception& error) {
      Engine::Report(error.what());
    }
    std::vector<std::string> damaged;
    const auto layers = file.is_object() ? file.find("layers") : file.end();
    for (std::size_t index = 0; index < Config::Block::kLayerCount; ++index) {
      // Layers past the end of a short list count as damaged and take the wood colour.
      const bool listed = layers != file.end() && layers->is_array() && index < layers->size();
      const auto colour = listed ? ReadColor((*layers)[index]) : std::nullopt;
      if (!colour) damaged.push_back(fmt::format("layers[{}]", index));
      tints.push_back({colour.value_or(kWood), nullptr});
    }
    const auto grain = file.is_object() && file.contains("grain") ? ReadColor(file["grain"]) : std::nullopt;
    if (!grain) damaged.emplace_back("grain");
    grainColor = grain.value_or(kGrain);
    // If the file could not be read, `file` is still null and the error has been reported already,
    // so the list of damaged fields is not reported as well.
    if (!damaged.empty() && file.is_object()) {
      Engine::Report(fmt::format("tints.json: no colour such as \"#7b4625\" in {}; plain wood stands in",
                                 fmt::join(damaged, ", ")));
    }
  }
  // Throws for a layer outside 0 to kLayerCount - 1. `made` refers to the stored entry, so the
  // assignment below keeps the texture for later calls.
  auto& [light, made] = tints.at(layer);
  if (!made) {
    // The colours are captured by value, because the function may run after this call has
    // returned.
    made = Texture::Deferred([grain = Sprite::Load(kGrainPath).texture, light = light, dark = grainColor] {
      return Colored(grain->Pixels(), light, dark);
    });
  }
  return made;
}

}  // namespace quillon
