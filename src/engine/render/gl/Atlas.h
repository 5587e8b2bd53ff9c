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
  /// Forgets every picture. It keeps the first two pages, whose memory the graphics device has taken up, until
  /// `KeepPages` says otherwise.
  void Clear();
  /// Gives up the pages beyond the first `count`, unless they are in use.
  void KeepPages(std::size_t count);
  /// The room taken so far, in pages.
  float Filled() const;
  /// The pages held, in use or ready.
  std::size_t Pages() const { return pages_.size(); }
  /// Opens the page after the one in use if that one is mostly full. Opening a page costs a software renderer a long
  /// frame, as it takes up the page's memory; done while a scene loads, it costs no frame in play.
  void OpenNextPage();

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
