#pragma once

#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Mesh.h"

namespace quillon {

/// A texture on the graphics device, sampled bilinearly.
class GlTexture {
 public:
  GlTexture(int width, int height);
  GlTexture(GlTexture&& other) noexcept;
  GlTexture& operator=(GlTexture&&) = delete;
  ~GlTexture();

  unsigned Id() const { return id_; }
  /// Copies `bitmap` to (x, y) and returns where it lies, less `inset` pixels on every side.
  Region Put(const Bitmap& bitmap, int x, int y, int inset);

 private:
  unsigned id_ = 0;
  int width_;
  int height_;
};

/// Packs small pictures onto shared pages, in shelves, so that they can be drawn in one call.
class Atlas {
 public:
  /// Whether a picture is small enough to share a page.
  static bool Takes(const Bitmap& bitmap);

  /// The outermost `inset` pixels of `bitmap` are a gutter against its neighbours, and not part of the result.
  Region Add(const Bitmap& bitmap, int inset);
  /// Forgets every picture and keeps only the first page.
  void Clear();
  /// The room taken so far, in pages.
  float Filled() const;

 private:
  struct Shelf {
    std::size_t page;
    int y;
    int height;
    int used = 0;
  };

  Shelf& ShelfFor(int width, int height);

  std::vector<GlTexture> pages_;
  std::vector<Shelf> shelves_;
};

}  // namespace quillon
