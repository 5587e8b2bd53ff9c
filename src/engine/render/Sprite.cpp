#include "engine/render/Sprite.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/platform/JsonReader.h"
#include "engine/platform/Platform.h"

namespace quillon {
namespace {

/// What the index says of a picture, and how large its file may be.
struct Entry {
  Sprite sprite;
  int mostWidth = Bitmap::kMostSide;
  int mostHeight = Bitmap::kMostSide;
};

using Catalogue = std::map<std::string, Entry, std::less<>>;

Catalogue& catalogue = PerRun<Catalogue>();

/// Far larger than any screen, in canvas units.
constexpr float kMostSize = 8192;
/// The art is drawn at up to three pixels a canvas unit, for the largest screens.
constexpr float kMostDensity = 4;

const AssetFiles& Files() { return Engine::Current().platform().Files(); }

/// Throws JsonError, naming the file and the entry.
Entry ReadEntry(const std::string& file, const std::string& path, const nlohmann::json& facts) {
  const auto refuse = [&](std::string_view field, std::string_view fault) {
    throw JsonError(fmt::format("{}: {}{} {}", file, path, field, fault));
  };
  if (!facts.is_object()) refuse("", "is not an object");
  const auto side = [&](const char* name) {
    const auto value = facts.find(name);
    if (value == facts.end() || !value->is_number()) refuse(std::string(".") + name, "is not a number");
    const auto size = value->get<double>();
    if (!(size > 0 && size <= kMostSize))
      refuse(std::string(".") + name, fmt::format("is {}, not 0 to {}", size, kMostSize));
    return static_cast<float>(size);
  };
  const Vec2 size(side("w"), side("h"));
  glm::vec4 border(0);
  if (const auto margins = facts.find("border"); margins != facts.end()) {
    const bool four = margins->is_array() && margins->size() == 4 &&
                      std::ranges::all_of(*margins, [](const auto& margin) { return margin.is_number(); });
    if (!four) refuse(".border", "is not four numbers");
    for (int side = 0; side < 4; ++side) border[side] = (*margins)[side].get<float>();
    // Left and right, bottom and top, together within the picture.
    const bool within = glm::all(glm::greaterThanEqual(border, glm::vec4(0))) && border[0] + border[2] <= size.x &&
                        border[1] + border[3] <= size.y;
    if (!within) refuse(".border", "does not fit within the picture");
  }
  return {.sprite = {.size = size, .border = border},
          .mostWidth = static_cast<int>(std::min<float>(std::ceil(size.x * kMostDensity), Bitmap::kMostSide)),
          .mostHeight = static_cast<int>(std::min<float>(std::ceil(size.y * kMostDensity), Bitmap::kMostSide))};
}

/// The entries of one copy of an index file over those already known; a damaged one is named and leaves the one
/// before it standing.
std::size_t TakeIndex(const nlohmann::json& index, const std::string& file) {
  RequireObject(index, file);
  std::size_t taken = 0;
  for (const auto& [path, facts] : index.items()) {
    try {
      catalogue[path] = ReadEntry(file, path, facts);
      ++taken;
    } catch (const JsonError& error) {
      Engine::Report(error.what());
      // Named already, it shows nothing unless another root has it.
      catalogue.try_emplace(path, Entry{.sprite = Sprite::Blank()});
    }
  }
  return taken;
}

/// Every copy of each index file, the packaged ones first, so that an entry of another root overrides theirs.
Catalogue& KnownSprites() {
  if (!catalogue.empty()) return catalogue;
  for (const std::string& file : Files().List("Index")) {
    if (!file.ends_with(".json")) continue;
    const std::vector<std::string> copies = Files().FindAll(file);
    for (auto copy = copies.rbegin(); copy != copies.rend(); ++copy) {
      try {
        TakeIndex(ReadJsonAt(*copy, file), file);
      } catch (const JsonError& error) {
        Engine::Report(error.what());
      }
    }
  }
  return catalogue;
}

/// Found when the sprite is first loaded, so that reading it, perhaps on another thread, needs nothing of the engine.
Bitmap ReadPicture(const std::string& file, const std::optional<std::string>& onDisk, int mostWidth, int mostHeight) {
  if (!onDisk) throw std::runtime_error(file + ": the picture is missing");
  const std::string png = AssetFiles::ReadFound(*onDisk, file);
  try {
    return Bitmap::FromPng(png, mostWidth, mostHeight);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(file + ": " + error.what());
  }
}

}  // namespace

Sprite Sprite::Load(std::string_view path) {
  const auto found = KnownSprites().find(path);
  if (found == catalogue.end()) {
    ReportOnce(fmt::format("{}.png: the picture index has no entry for it", path));
    return Blank();
  }
  auto& [sprite, mostWidth, mostHeight] = found->second;
  if (!sprite) {
    std::string file = found->first + ".png";
    std::optional<std::string> onDisk = Files().TryFind(file);
    sprite.texture =
        Texture::FromFile([file = std::move(file), onDisk = std::move(onDisk), mostWidth = mostWidth,
                           mostHeight = mostHeight] { return ReadPicture(file, onDisk, mostWidth, mostHeight); });
  }
  return sprite;
}

bool Sprite::Exists(std::string_view path) { return KnownSprites().contains(path); }

std::size_t Sprite::ReadIndex(std::string_view json, const std::string& file) {
  KnownSprites();
  return TakeIndex(ParseJson(json, file), file);
}

Sprite Sprite::Blank() {
  static const TexturePtr clear = Texture::Create(Bitmap(1, 1));
  return {clear, {1, 1}};
}

Sprite Sprite::FromTexture(TexturePtr texture) {
  const Vec2 size(texture->Pixels().width, texture->Pixels().height);
  return {std::move(texture), size};
}

}  // namespace quillon
