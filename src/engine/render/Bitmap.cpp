/*
 * Reads, writes and reshapes pictures held as rows of four-byte RGBA pixels, with the stb
 * libraries doing the decoding, encoding and free scaling. Loading goes from the cheap tests to
 * the costly step: header, size limit, chunk lengths, then the decoding itself. Scaled and Halved
 * return new bitmaps, while Premultiply changes the pixels in place.
 */
#include "engine/render/Bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>

namespace quillon {
namespace {

constexpr int kChannels = 4;
constexpr int kAlphaChannel = 3;

/// Throws if a chunk of a PNG says it is longer than what follows it: the decoder would set that much memory aside
/// before it found that the bytes are not there, a gigabyte for a few bytes.
void CheckChunks(std::string_view png) {
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  constexpr std::size_t kLength = 4, kType = 4, kCheck = 4;
  if (!png.starts_with(kSignature)) return;
  for (std::size_t at = kSignature.size(); at + kLength + kType <= png.size();) {
    std::size_t length = 0;
    for (std::size_t byte = 0; byte < kLength; ++byte)
      length = length << 8 | static_cast<unsigned char>(png[at + byte]);
    const std::string_view type = png.substr(at + kLength, kType);
    if (length > png.size() - at - kLength - kType - kCheck) {
      throw std::runtime_error(fmt::format("not a picture: its {} chunk runs past the end of the file", type));
    }
    if (type == "IEND") return;
    // A chunk is its length, type, data and checksum, and the length counts the data alone: 13
    // bytes of data take 25 in the file.
    at += kLength + kType + length + kCheck;
  }
}

}  // namespace

// Widening one side first makes the product a size_t, so it cannot overflow an int.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::FromPng(std::string_view png, int mostWidth, int mostHeight) {
  int width = 0;
  int height = 0;
  const auto* bytes = reinterpret_cast<const stbi_uc*>(png.data());
  // stb takes the length as an int, so a larger size is cut to the greatest int rather than
  // wrapping to a negative one.
  const int length = static_cast<int>(std::min<std::size_t>(png.size(), std::numeric_limits<int>::max()));
  if (!stbi_info_from_memory(bytes, length, &width, &height, nullptr)) {
    throw std::runtime_error(std::string("not a picture: ") + stbi_failure_reason());
  }
  // Only the header has been read so far, so a picture over the limit is turned away before memory
  // is set aside for its pixels.
  if (width > mostWidth || height > mostHeight) {
    throw std::runtime_error(
        fmt::format("{}x{} pixels, more than the {}x{} it may have", width, height, mostWidth, mostHeight));
  }
  CheckChunks(png);
  // Asking for four channels makes stb expand grey and RGB pictures, with alpha 255 where the file
  // has none.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
      stbi_load_from_memory(bytes, length, &width, &height, nullptr, kChannels), stbi_image_free);
  if (!data) throw std::runtime_error(std::string("not a picture: ") + stbi_failure_reason());
  Bitmap bitmap(width, height);
  std::memcpy(bitmap.pixels.data(), data.get(), bitmap.pixels.size() * sizeof(Pixel));
  return bitmap;
}

std::string Bitmap::ToPng() const {
  std::string png;
  const auto append = [](void* target, void* data, int size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
  };
  // A stride of 0 tells stb that the rows follow each other without gaps.
  stbi_write_png_to_func(append, &png, width, height, kChannels, pixels.data(), 0);
  return png;
}

Bitmap Bitmap::Scaled(int newWidth, int newHeight) const {
  if (newWidth == width && newHeight == height) return *this;
  // A side of zero or less becomes 1, and an empty source gives back the blank bitmap of that
  // size.
  Bitmap scaled(std::max(newWidth, 1), std::max(newHeight, 1));
  if (pixels.empty()) return scaled;
  // Not the triangle filter: when it shrinks by about a quarter its weights fail an assertion in the library.
  stbir_resize_uint8_generic(&pixels.data()->r, width, height, 0, &scaled.pixels.data()->r, scaled.width, scaled.height,
                             0, kChannels, kAlphaChannel, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_MITCHELL,
                             STBIR_COLORSPACE_LINEAR, nullptr);
  return scaled;
}

// Each new pixel is the mean of a 2x2 block. An odd side rounds up and its last row or column is
// counted twice: a width of 5 gives 3, and the third column reads column 4 for both halves.
Bitmap Bitmap::Halved() const {
  Bitmap half((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const int below = std::min(2 * y + 1, height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int right = std::min(2 * x + 1, width - 1);
      const Pixel a = At(2 * x, 2 * y), b = At(right, 2 * y), c = At(2 * x, below), d = At(right, below);
      const auto mean = [&](std::uint8_t Pixel::*channel) {
        // Adding 2 rounds to the nearest: 10, 10, 11 and 11 sum to 42, and 44 / 4 gives 11.
        return static_cast<std::uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
      };
      half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return half;
}

// Run it once for each picture, since a second pass would darken translucent pixels again.
void Bitmap::Premultiply() {
  for (Pixel& pixel : pixels) {
    if (pixel.a == 255) continue;
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
    const auto weigh = [&](std::uint8_t value) { return static_cast<std::uint8_t>((value * pixel.a + 127) / 255); };
    pixel = {weigh(pixel.r), weigh(pixel.g), weigh(pixel.b), pixel.a};
  }
}

// A bitmap without pixels counts as opaque.
bool Bitmap::IsOpaque() const {
  return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

}  // namespace quillon
