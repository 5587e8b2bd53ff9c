/*
 * Places bitmaps side by side on shelves, which are stacked from row 0 of a page until the next
 * would not fit, and a new page is then begun. Add finds or opens a shelf, moves its fill mark
 * along and uploads through the page's Put. Single pictures are not removed; room comes back only
 * through Clear.
 */
#include "engine/render/gl/Atlas.h"

#include <GLES3/gl3.h>

#include <utility>

namespace quillon {
namespace {

/// Just short of a power of two, or a software renderer finds every row of a picture in the same cache set.
constexpr int kPageWidth = 2032;
constexpr int kPageHeight = 4096;
constexpr int kLargestSide = 1536;
// Both limits count: 1536 by 234 is taken, 1536 by 235 is not.
constexpr int kLargestArea = 600 * 600;
constexpr int kShelfStep = 8;

}  // namespace

GlTexture::GlTexture(int width, int height) : width_(width), height_(height) {
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The source is left with id 0, which glDeleteTextures ignores, so a page survives when the vector
// that holds it grows.
GlTexture::GlTexture(GlTexture&& other) noexcept
    : id_(std::exchange(other.id_, 0)), width_(other.width_), height_(other.height_) {}

GlTexture::~GlTexture() { glDeleteTextures(1, &id_); }

Region GlTexture::Put(const Bitmap& bitmap, int x, int y, int inset) {
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  const Vec2 size(width_, height_);
  const Vec2 texels(bitmap.width - 2 * inset, bitmap.height - 2 * inset);
  const Vec2 topLeft(x + inset, y + inset);
  // The region starts at the last row kept and runs backwards in v. A 10 by 10 bitmap at (0, 0)
  // with inset 2 gives start (2, 8) and extent (6, -6), before division by the page size.
  return {id_, Vec2(topLeft.x, topLeft.y + texels.y) / size, Vec2(texels.x, -texels.y) / size, texels};
}

bool Atlas::Takes(const Bitmap& bitmap) {
  return bitmap.width <= kLargestSide && bitmap.height <= kLargestSide && bitmap.width * bitmap.height <= kLargestArea;
}

Region Atlas::Add(const Bitmap& bitmap, int inset) {
  Shelf& shelf = ShelfFor(bitmap.width, bitmap.height);
  const int x = std::exchange(shelf.used, shelf.used + bitmap.width);
  return pages_[shelf.page].Put(bitmap, x, shelf.y, inset);
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    // A height of 20 accepts shelves from 20 to 38, so low pictures do not use up tall shelves.
    const bool suits = shelf.height >= height && shelf.height <= height * 3 / 2 + kShelfStep;
    if (suits && shelf.used + width <= kPageWidth && (!best || shelf.height < best->height)) best = &shelf;
  }
  if (best) return *best;

  // Rounded up to a multiple of 8, so 20 opens a shelf of 24 that similar heights can share.
  Shelf shelf{0, 0, (height + kShelfStep - 1) / kShelfStep * kShelfStep};
  if (!shelves_.empty()) {
    const Shelf& last = shelves_.back();
    const bool fits = last.y + last.height + shelf.height <= kPageHeight;
    shelf.page = fits ? last.page : last.page + 1;
    shelf.y = fits ? last.y + last.height : 0;
  }
  // After Clear the first page is still there and is filled again from shelf 0.
  if (shelf.page == pages_.size()) pages_.emplace_back(kPageWidth, kPageHeight);
  return shelves_.emplace_back(shelf);
}

void Atlas::Clear() {
  shelves_.clear();
  while (pages_.size() > 1) pages_.pop_back();
}

float Atlas::Filled() const {
  if (shelves_.empty()) return 0;
  const Shelf& last = shelves_.back();
  // Counts whole shelves, however empty: a last shelf that ends at row 2048 of the second page
  // gives 1.5.
  return static_cast<float>(last.page) + static_cast<float>(last.y + last.height) / kPageHeight;
}

}  // namespace quillon
