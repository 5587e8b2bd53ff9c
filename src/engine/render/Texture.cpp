/*
 * Holds pixels or a function that makes them; Pixels keeps what the function gives, while
 * CopyPixels runs it afresh until something is kept.
 */
#include "engine/render/Texture.h"

#include <utility>

namespace quillon {

TexturePtr Texture::Create(Bitmap pixels) {
  auto texture = std::make_shared<Texture>();
  texture->pixels_ = std::move(pixels);
  return texture;
}

TexturePtr Texture::Deferred(std::function<Bitmap()> make) {
  auto texture = std::make_shared<Texture>();
  texture->make_ = std::move(make);
  return texture;
}

TexturePtr Texture::FromFile(std::function<Bitmap()> read) {
  TexturePtr texture = Deferred(std::move(read));
  texture->isReadFromFile_ = true;
  return texture;
}

const Bitmap& Texture::Pixels() const {
  if (!pixels_) pixels_ = Made();
  return *pixels_;
}

Bitmap Texture::CopyPixels() const { return pixels_ ? *pixels_ : Made(); }

Bitmap Texture::Made() const {
  try {
    return make_();
  } catch (...) {
    // Stored before the error goes on, so a later Pixels or CopyPixels finds this pixel and does
    // not run make_ again.
    pixels_ = Bitmap(1, 1);
    throw;
  }
}

}  // namespace quillon
