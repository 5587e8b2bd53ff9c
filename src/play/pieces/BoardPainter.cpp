#include "play/pieces/BoardPainter.h"

#include <algorithm>
#include <deque>
#include <limits>

#include "core/util/Tool.h"
#include "engine/scene/PerRun.h"

namespace quillon {
namespace {

// Darker or fainter pixels are a board's edge, and keep their colour.
constexpr int kMinRed = 255 * 4 / 10;
constexpr int kMinAlpha = 255 * 7 / 10;

/// The column (or row) of a plank's base picture that shows at `i` of the stretched one.
int PlankSource(int i, int from, int to) {
  if (i <= std::min(from, to) / 2) return i;
  return to >= from && to - i > from / 2 ? from / 2 : i + from - to;
}

/// A large board runs past the mirrored grain too, and then it wraps.
int GrainSource(int i, int size) { return (BoardPainter::Mirrored(i, size) % size + size) % size; }

std::uint8_t Multiply(int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }

/// A stage's boards of one shape and scale differ only by layer, so the last few resampled bases are kept.
struct ScaledBase {
  std::weak_ptr<const Texture> base;
  glm::ivec2 size;
  Bitmap picture;
};
constexpr std::size_t kScaledBasesKept = 4;
auto& scaledBases = PerRun<std::deque<ScaledBase>>();

Bitmap Resampled(const TexturePtr& base, glm::ivec2 size) {
  for (const ScaledBase& kept : scaledBases) {
    if (kept.size == size && kept.base.lock() == base) return kept.picture;
  }
  Bitmap picture = Tool::ScaleTexture(base->Pixels(), size.x, size.y);
  if (scaledBases.size() == kScaledBasesKept) scaledBases.pop_front();
  scaledBases.push_back({base, size, picture});
  return picture;
}

}  // namespace

BoardPainter::BoardPainter(Order order) : order_(std::move(order)) {
  const Bitmap& base = order_.base->Pixels();
  const glm::ivec2 size = glm::max(glm::abs(order_.factor * Vec2(base.width, base.height)), Vec2(1));
  picture_ = order_.isPlank ? Bitmap(size.x, size.y) : Resampled(order_.base, size);
}

Bitmap BoardPainter::PaintAll(Order order) {
  BoardPainter painter(std::move(order));
  painter.Paint(std::numeric_limits<int>::max());
  return painter.TakePicture();
}

bool BoardPainter::Paint(int pixels) {
  const Bitmap& base = order_.base->Pixels();
  const Bitmap& grain = order_.grain->Pixels();
  const glm::ivec2 start = order_.grainStart * Vec2(grain.width, grain.height);
  const int total = picture_.width * picture_.height;
  const int end = painted_ + std::min(pixels, total - painted_);
  while (painted_ < end) {
    const int y = painted_ / picture_.width;
    const int baseY = PlankSource(y, base.height, picture_.height);
    const int grainY = GrainSource(y + start.y, grain.height);
    for (int x = painted_ % picture_.width; x < picture_.width && painted_ < end; ++x, ++painted_) {
      Pixel& pixel = picture_.At(x, y);
      if (order_.isPlank) pixel = base.At(PlankSource(x, base.width, picture_.width), baseY);
      if (pixel.r <= kMinRed || pixel.a <= kMinAlpha) continue;
      const Pixel tint = grain.At(GrainSource(x + start.x, grain.width), grainY);
      pixel = {Multiply(pixel.r, tint.r), Multiply(pixel.g, tint.g), Multiply(pixel.b, tint.b),
               Multiply(pixel.a, tint.a)};
    }
  }
  return painted_ < total;
}

}  // namespace quillon
