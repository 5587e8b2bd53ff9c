#include "engine/render/gl/PictureCache.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <thread>

#include "engine/render/text/Font.h"

namespace quillon {
namespace {

/// Bilinear sampling stays smooth up to about this many texels a pixel.
constexpr float kMostTexelsPerPixel = 1.7f;
/// Textures that are not on screen are kept, in case they come back, up to this much memory.
constexpr std::size_t kIdleBytes = 40 << 20;
/// The atlas starts afresh when it is this full, in pages, unless a single frame needs nearly that much.
constexpr float kAtlasLimit = 0.9f;
constexpr float kAtlasHeadroom = 0.4f;
/// Threads that read pictures side by side.
constexpr unsigned kMostReaders = 6;
/// A soft edge is drawn one pixel beyond the picture, and sampled one further.
constexpr int kGutter = 2;

Bitmap WithGutter(const Bitmap& bitmap, bool clear) {
  Bitmap padded(bitmap.width + 2 * kGutter, bitmap.height + 2 * kGutter);
  for (int y = 0; y < padded.height; ++y) {
    const int row = std::clamp(y - kGutter, 0, bitmap.height - 1);
    if (clear && row != y - kGutter) continue;
    std::copy_n(bitmap.pixels.begin() + std::ptrdiff_t{row} * bitmap.width, bitmap.width, &padded.At(kGutter, y));
    if (clear) continue;
    std::fill_n(&padded.At(0, y), kGutter, bitmap.At(0, row));
    std::fill_n(&padded.At(kGutter + bitmap.width, y), kGutter, bitmap.At(bitmap.width - 1, row));
  }
  return padded;
}

std::size_t BytesOf(const Bitmap& bitmap) { return bitmap.pixels.size() * sizeof(Pixel); }

bool HasClearRim(const Bitmap& bitmap) {
  for (int y = 0; y < bitmap.height; ++y) {
    const int step = y == 0 || y == bitmap.height - 1 ? 1 : std::max(bitmap.width - 1, 1);
    for (int x = 0; x < bitmap.width; x += step) {
      if (bitmap.At(x, y).a != 0) return false;
    }
  }
  return true;
}

/// What the largest copy of a picture holds, from its pixels.
Bitmap FirstLevelOf(Bitmap bitmap) {
  if (bitmap.pixels.empty()) bitmap = Bitmap(1, 1);
  bitmap.Premultiply();
  return bitmap;
}

}  // namespace

Region PictureCache::Picture(const TexturePtr& texture, Vec2 pixels, bool softEdge) {
  Entry& entry = entries_[texture.get()];
  if (entry.levels.empty()) {
    entry.source = texture;
    PixelsOf(entry, *texture, 0);
  }
  entry.lastFrame = frame_;

  const Vec2 enough = glm::max(pixels, Vec2(1, 1)) * kMostTexelsPerPixel;
  std::size_t index = 0;
  for (; entry.levels[index].size.x > enough.x && entry.levels[index].size.y > enough.y; ++index) {
    if (index + 1 == entry.levels.size()) PixelsOf(entry, *texture, index + 1);
  }
  if (!entry.levels[index].regions[softEdge]) {
    // Around a picture with a clear rim, clamped edge pixels are clear pixels, so one copy serves both edges.
    const bool eitherEdge = HasClearRim(PixelsOf(entry, *texture, index));
    const Region region = Upload(entry, index, softEdge);
    auto& regions = entry.levels[index].regions;
    regions[softEdge] = region;
    if (eitherEdge) regions[!softEdge] = region;
  }
  return *entry.levels[index].regions[softEdge];
}

const Bitmap& PictureCache::PixelsOf(Entry& entry, const Texture& texture, std::size_t index) {
  if (index == entry.levels.size()) entry.levels.emplace_back();
  Level& level = entry.levels[index];
  if (!level.bitmap.pixels.empty()) return level.bitmap;
  Bitmap bitmap;
  if (index == 0) {
    bitmap = FirstLevelOf(texture.CopyPixels());
  } else {
    bitmap = PixelsOf(entry, texture, index - 1).Halved();
    // A larger copy on a page of its own was made again only to be halved.
    if (HasOwnPage(entry, entry.levels[index - 1])) Keep(entry, entry.levels[index - 1], {});
  }
  Keep(entry, entry.levels[index], std::move(bitmap));
  return entry.levels[index].bitmap;
}

bool PictureCache::IsOwnPage(const Entry& entry, const std::optional<Region>& region) {
  return region &&
         std::ranges::any_of(entry.ownPages, [&](const GlTexture& page) { return page.Id() == region->page; });
}

bool PictureCache::HasOwnPage(const Entry& entry, const Level& level) {
  return std::ranges::any_of(level.regions,
                             [&](const std::optional<Region>& region) { return IsOwnPage(entry, region); });
}

void PictureCache::Keep(Entry& entry, Level& level, Bitmap bitmap) {
  entry.bytes -= BytesOf(level.bitmap);
  // A level keeps its size when its pixels are given up, so that the right copy is still chosen.
  if (!bitmap.pixels.empty()) level.size = {bitmap.width, bitmap.height};
  level.bitmap = std::move(bitmap);
  entry.bytes += BytesOf(level.bitmap);
}

Region PictureCache::Upload(Entry& entry, std::size_t index, bool softEdge) {
  const Bitmap padded = WithGutter(entry.levels[index].bitmap, softEdge);
  if (Atlas::Takes(padded)) return atlas_.Add(padded, kGutter);
  entry.bytes += BytesOf(padded);
  const Region region = entry.ownPages.emplace_back(padded.width, padded.height).Put(padded, 0, 0, kGutter);
  if (padded.IsOpaque()) entry.opaquePages.push_back(region.page);
  // A picture that grows or shrinks, as a popup or the scene change's cover does, soon wants a smaller copy, which
  // is halved from this one rather than read again from its file.
  if (index + 1 == entry.levels.size()) {
    Bitmap half = entry.levels[index].bitmap.Halved();
    Keep(entry, entry.levels.emplace_back(), std::move(half));
  }
  Keep(entry, entry.levels[index], {});
  return region;
}

void PictureCache::Prepare(std::vector<TexturePtr> textures) {
  std::erase_if(textures, [&](const TexturePtr& texture) { return !IsUnread(*texture); });
  std::ranges::sort(textures);
  textures.erase(std::ranges::unique(textures).begin(), textures.end());
  if (textures.empty()) return;

  std::vector<std::function<Bitmap()>> readers;
  for (const TexturePtr& texture : textures) readers.push_back(texture->FileReader());
  std::vector<std::optional<Bitmap>> read(textures.size());
  std::atomic<std::size_t> next = 0;
  {
    std::vector<std::jthread> threads;
    const auto threadCount =
        std::min<std::size_t>({textures.size(), kMostReaders, std::thread::hardware_concurrency()});
    for (std::size_t thread = 0; thread < threadCount; ++thread) {
      threads.emplace_back([&] {
        for (std::size_t index = next++; index < textures.size(); index = next++) {
          try {
            read[index] = FirstLevelOf(readers[index]());
          } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): Picture reads it again and says why
          }
        }
      });
    }
  }
  for (std::size_t index = 0; index < textures.size(); ++index) {
    if (read[index]) Install(textures[index], std::move(*read[index]));
  }
}

void PictureCache::ReadAhead(const std::vector<std::pair<TexturePtr, Vec2>>& shownAt) {
  std::vector<TexturePtr> textures;
  for (const auto& [texture, pixels] : shownAt) textures.push_back(texture);
  Prepare(textures);
  for (const auto& [texture, pixels] : shownAt) {
    for (const Vec2 size : {Vec2(std::numeric_limits<float>::max()), pixels}) Picture(texture, size, false);
  }
}

bool PictureCache::IsUnread(const Texture& texture) const {
  if (!texture.FileReader()) return false;
  const auto known = entries_.find(&texture);
  return known == entries_.end() || known->second.levels.empty();
}

void PictureCache::Install(const TexturePtr& texture, Bitmap firstLevel) {
  Entry& entry = entries_[texture.get()];
  entry.source = texture;
  // Read for this frame, it counts as shown in it: the oldest pictures not in use are the first to go.
  entry.lastFrame = frame_;
  entry.levels.emplace_back();
  Keep(entry, entry.levels.front(), std::move(firstLevel));
}

const PictureCache::Glyph& PictureCache::Letter(const GlyphKey& key) {
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
  const GlyphPicture picture = Font::Default().Draw(key.face, key.index, key.pixelSize, key.outline, key.drop);
  Glyph glyph{{}, Vec2(picture.left, picture.top - picture.bitmap.height), picture.colored};
  if (!picture.bitmap.pixels.empty()) glyph.region = atlas_.Add(WithGutter(picture.bitmap, true), kGutter);
  return glyphs_[key] = glyph;
}

Region PictureCache::White() {
  if (!white_) {
    white_ = atlas_.Add(WithGutter(Bitmap(1, 1, {255, 255, 255, 255}), false), kGutter);
    white_->extent = Vec2(0);
  }
  return *white_;
}

bool PictureCache::IsOpaque(unsigned page) const {
  return std::ranges::any_of(entries_,
                             [&](const auto& item) { return std::ranges::count(item.second.opaquePages, page) > 0; });
}

void PictureCache::BeginFrame() {
  DropIdleTextures();
  if (atlasLimit_ == 0) {
    // The last frame filled an empty atlas, and so has shown how much a frame needs.
    atlasLimit_ = std::max(kAtlasLimit, atlas_.Filled() + kAtlasHeadroom);
  } else if (atlas_.Filled() > atlasLimit_) {
    ClearAtlas();
  }
  ++frame_;
}

void PictureCache::DropIdleTextures() {
  std::erase_if(entries_, [](const auto& item) { return item.second.source.expired(); });
  for (;;) {
    std::size_t idle = 0;
    auto oldest = entries_.end();
    for (auto item = entries_.begin(); item != entries_.end(); ++item) {
      if (item->second.lastFrame == frame_) continue;
      idle += item->second.bytes;
      if (oldest == entries_.end() || item->second.lastFrame < oldest->second.lastFrame) oldest = item;
    }
    if (idle <= kIdleBytes) return;
    entries_.erase(oldest);
  }
}

void PictureCache::ClearAtlas() {
  atlas_.Clear();
  atlasLimit_ = 0;
  glyphs_.clear();
  white_.reset();
  for (auto& [texture, entry] : entries_) {
    for (Level& level : entry.levels) {
      for (std::optional<Region>& region : level.regions) {
        if (!IsOwnPage(entry, region)) region.reset();
      }
    }
  }
}

std::size_t PictureCache::Bytes() const {
  std::size_t bytes = 0;
  for (const auto& [texture, entry] : entries_) bytes += entry.bytes;
  return bytes;
}

}  // namespace quillon
