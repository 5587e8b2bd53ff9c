#pragma once

#include <array>
#include <compare>
#include <list>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/render/gl/Atlas.h"

namespace quillon {

/// Puts textures and letters on the graphics device when they are first drawn, and drops those no longer drawn.
///
/// In place of mip maps, which cost a software renderer dearly on every pixel, each texture is halved until it suits
/// the size at which it shows, and that copy alone is uploaded.
class PictureCache {
 public:
  struct GlyphKey {
    std::uint16_t face;
    std::uint32_t index;
    int pixelSize;
    float outline;
    float drop;
    auto operator<=>(const GlyphKey&) const = default;
  };
  struct Glyph {
    Region region;         ///< Page 0 for a blank.
    Vec2 bottomLeft;       ///< From the pen, in pixels.
    bool colored = false;  ///< In its own colours, not white.
  };

  /// The copy of `texture` that suits `pixels` on screen. With `softEdge` it is surrounded by clear pixels, otherwise
  /// its edge pixels go on.
  Region Picture(const TexturePtr& texture, Vec2 pixels, bool softEdge);
  /// Whether the picture is read from a file, and has not been yet.
  bool IsUnread(const Texture& texture) const;
  /// Reads side by side, on other threads, those of `textures` that are read from files and have not been seen yet.
  /// A popup or a scene that shows several large pictures at once would otherwise read them one after another in one
  /// frame. A picture that cannot be read is left for Picture to report.
  void Prepare(std::vector<TexturePtr> textures);
  /// Reads the textures, side by side, and puts on the device their largest copies and those that suit the given
  /// sizes on screen, unless that is done; then keeps them in this frame, as if they were shown.
  void ReadAhead(const std::vector<std::pair<TexturePtr, Vec2>>& shownAt);
  const Glyph& Letter(const GlyphKey& key);
  /// Plain white.
  Region White();
  /// Whether nothing shows through any pixel of the page.
  bool IsOpaque(unsigned page) const;

  /// Frees what has gone out of use. No region handed out before stays valid.
  void BeginFrame();
  /// The memory that textures take here and on the device, apart from the atlas.
  std::size_t Bytes() const;

 private:
  struct Level {
    /// Premultiplied. Given up once it has a page of its own, since that page outlives the atlas; made again if a
    /// smaller copy or the other edge is wanted.
    Bitmap bitmap;
    glm::ivec2 size{0};
    std::array<std::optional<Region>, 2> regions;  ///< By soft edge.
  };
  struct Entry {
    std::weak_ptr<Texture> source;
    std::vector<Level> levels;
    std::list<GlTexture> ownPages;
    std::vector<unsigned> opaquePages;
    std::size_t bytes = 0;
    long lastFrame = 0;
  };

  Region Upload(Entry& entry, std::size_t index, bool softEdge);
  /// Starts the texture's entry with the largest copy, read elsewhere.
  void Install(const TexturePtr& texture, Bitmap firstLevel);
  /// The pixels of that level, made again from the texture if they were given up.
  const Bitmap& PixelsOf(Entry& entry, const Texture& texture, std::size_t index);
  void Keep(Entry& entry, Level& level, Bitmap bitmap);
  /// Whether the region lies on a page of the entry's own, which outlives the atlas.
  static bool IsOwnPage(const Entry& entry, const std::optional<Region>& region);
  static bool HasOwnPage(const Entry& entry, const Level& level);
  void DropIdleTextures();
  void ClearAtlas();

  Atlas atlas_;
  float atlasLimit_ = 0;
  std::unordered_map<const Texture*, Entry> entries_;
  std::map<GlyphKey, Glyph> glyphs_;
  std::optional<Region> white_;
  long frame_ = 0;
};

}  // namespace quillon
