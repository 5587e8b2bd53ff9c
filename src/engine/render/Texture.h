#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/render/Bitmap.h"

namespace quillon {

/// A picture that never changes. Its pixels are made only when first read or drawn, so a run that does neither pays
/// nothing for them.
class Texture {
 public:
  static std::shared_ptr<Texture> Create(Bitmap pixels);
  /// `make` may run more than once and must give the same pixels each time.
  static std::shared_ptr<Texture> Deferred(std::function<Bitmap()> make);
  /// Like Deferred, for a `read` that touches nothing but a file, and so may run on any thread.
  static std::shared_ptr<Texture> FromFile(std::function<Bitmap()> read);

  /// The pixels, kept in memory from now on. Pixels that cannot be made throw once, and are one clear pixel from then
  /// on, so that a damaged picture is named once and then shows nothing.
  const Bitmap& Pixels() const;
  /// The pixels, without keeping them.
  Bitmap CopyPixels() const;
  /// For a texture made FromFile, what reads its pixels, to be run on any thread; otherwise none.
  std::function<Bitmap()> FileReader() const { return isReadFromFile_ && !pixels_ ? make_ : nullptr; }

 private:
  Bitmap Made() const;

  std::function<Bitmap()> make_;
  bool isReadFromFile_ = false;
  mutable std::optional<Bitmap> pixels_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace quillon
