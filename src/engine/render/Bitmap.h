#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

/// RGBA pixels in memory, top row first. Alpha is straight unless a function says otherwise.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  /// Throws std::runtime_error if `png` is not a picture.
  static Bitmap FromPng(std::string_view png);
  std::string ToPng() const;

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  /// A smoothly resampled copy, at least one pixel each way.
  Bitmap Scaled(int newWidth, int newHeight) const;
  /// A copy of half the size, rounded up. Meant for premultiplied pixels, which average without dark fringes.
  Bitmap Halved() const;
  void Premultiply();
  bool IsOpaque() const;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace quillon
