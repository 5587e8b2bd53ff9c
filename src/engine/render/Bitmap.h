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

  /// More pixels a side than any picture the game draws, and few enough that one costs at most 64 MiB.
  static constexpr int kMostSide = 4096;

  /// Every picture the game reads goes through here. Its header is read first, and a picture wider than `mostWidth`
  /// or taller than `mostHeight` is refused before its pixels are. Throws std::runtime_error when `png` is not a
  /// picture or is too large.
  static Bitmap FromPng(std::string_view png, int mostWidth = kMostSide, int mostHeight = kMostSide);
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
