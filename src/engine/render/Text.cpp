/*
 * Lays text out in ems, shrinks it until it fits its node's box and adds textured quads for its
 * glyphs. Painting asks FitInRow for the size, the smaller of the label's own fit and what its row
 * allows, and AddLetters then walks the lines with a pen. Both fits are kept between calls until
 * the text or a setting they depend on changes.
 */
#include "engine/render/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/gl/PictureCache.h"
#include "engine/render/text/Font.h"
#include "engine/scene/Node.h"

namespace quillon {
namespace {

constexpr float kShrinkStep = 0.97f;
/// A box that was sized from the text's own measure must not count as too small for it.
constexpr float kSlack = 0.5f;
constexpr float kSmallestRaster = 16;
constexpr float kLargestRaster = 362;

/// Letters are rasterised at a few sizes, half an octave apart, and drawn a little smaller than that: sharp at any
/// scale, without new glyphs in every frame of an animation.
int RasterSize(float pixels) {
  // Steps are powers of the square root of two: 40 pixels gives ceil(10.64) = 11 half octaves, a
  // raster of 45.
  const float halfOctaves = std::ceil(2 * std::log2(std::clamp(pixels, kSmallestRaster, kLargestRaster)));
  return static_cast<int>(std::lround(std::exp2(halfOctaves / 2)));
}

// Outline sizes are part of a glyph's look-up key, so rounding lets nearly equal ones share a
// raster.
float ToQuarterPixel(float pixels) { return std::round(pixels * 4) / 4; }

Color ToColor(Pixel pixel) { return Color(pixel.r, pixel.g, pixel.b, pixel.a) / 255.0f; }

Color ColorAt(const CornerColors& corners, Vec2 corner) {
  return glm::mix(glm::mix(corners.bottomLeft, corners.bottomRight, corner.x),
                  glm::mix(corners.topLeft, corners.topRight, corner.x), corner.y);
}

}  // namespace

float Text::PreferredWidth() const { return TextLayout(text, richText).Width() * fontSize; }

// Wraps at the node's present width, so that must be set first, and measures at the full font
// size, before any shrinking.
float Text::PreferredHeight() const {
  TextLayout layout(text, richText);
  return Arrange(layout, fontSize).y;
}

bool Text::HasMissingGlyph() const {
  return std::ranges::any_of(FitInOwnBox().layout.Letters(), &TextLayout::Letter::missing);
}

Vec2 Text::Arrange(TextLayout& layout, float size) const {
  // Wrapping gets half the slack, so a line that uses it still passes the overflow test: in a box
  // 200 wide, lines may reach 200.25 and the test allows 200.5.
  if (const float width = node().Size().x; wrap && width > 0) layout.Wrap((width + kSlack / 2) / size);
  const auto gaps = static_cast<float>(layout.Lines().size() - 1);
  return Vec2(layout.Width(), 1 + gaps * Font::kLineHeight * lineSpacing) * size;
}

const Text::Fit& Text::FitInOwnBox() const {
  const Constraints constraints{node().Size(), fontSize, minScale, lineSpacing, wrap, richText};
  if (fit_.constraints == constraints && fit_.text == text) return fit_;

  fit_ = {text, constraints, TextLayout(text, richText), fontSize};
  const Vec2 box = constraints.box;
  const float smallest = std::max(fontSize * minScale, 1.0f);
  // Each round wraps afresh, as smaller letters fit more ems on a line. From 40 with a `minScale`
  // of 0.5 the sizes run 40, 38.8 and so on down to 20, where it stops even if the text still
  // overflows. A box side of 0 sets no limit.
  for (;;) {
    const Vec2 room = Arrange(fit_.layout, fit_.fontSize);
    fit_.overflows = (box.x > 0 && room.x > box.x + kSlack) || (box.y > 0 && room.y > box.y + kSlack);
    if (!(fit_.overflows || fit_.layout.SplitsAWord()) || fit_.fontSize <= smallest) return fit_;
    fit_.fontSize = std::max(fit_.fontSize * kShrinkStep, smallest);
  }
}

// A row can only make a label smaller. If one label shrinks from 40 to 30, another of 20 that fits
// is drawn at 15, wrapped anew in a copy, so that its own fit stays intact for the row to ask.
const Text::Fit& Text::FitInRow() const {
  const Fit& own = FitInOwnBox();
  const float size = row ? std::min(own.fontSize, fontSize * row->Scale()) : own.fontSize;
  if (size >= own.fontSize) return own;
  if (drawn_.fontSize != size || drawn_.text != own.text || drawn_.constraints != own.constraints) {
    drawn_ = own;
    drawn_.fontSize = size;
    Arrange(drawn_.layout, size);
  }
  return drawn_;
}

void TextRow::Add(Text& label) {
  labels_.emplace_back(label);
  label.row = this;
}

// Asks for each label's own fit, not FitInRow, which would call back here without end. Inactive
// labels do not count, and an empty row gives 1.
float TextRow::Scale() const {
  float scale = 1;
  for (const Ref<Text>& label : labels_) {
    if (label && label->node().IsActiveInHierarchy() && label->fontSize > 0) {
      scale = std::min(scale, label->FitInOwnBox().fontSize / label->fontSize);
    }
  }
  return scale;
}

void Text::Paint(const PaintContext& context, Mesh& mesh) const { AddLetters(context, mesh, false); }

// The renderer puts this mesh beneath the letters and applies vertex modifiers to the letters
// alone.
void Text::PaintBackdrop(const PaintContext& context, Mesh& mesh) const {
  if (outline) AddLetters(context, mesh, true);
}

void Text::AddLetters(const PaintContext& context, Mesh& mesh, bool asOutline) const {
  const Fit& fit = FitInRow();
  const float size = fit.fontSize;
  const int raster = RasterSize(size * context.pixelsPerUnit);
  const float unitsPerTexel = size / raster;
  const float grow = asOutline ? ToQuarterPixel(outlineWidth * raster) : 0;
  const float drop = asOutline ? ToQuarterPixel(outlineDrop * raster) : 0;

  // Each line is one em high, with its capitals in the middle.
  const Rect box = LocalBounds();
  const float lineStep = Font::kLineHeight * lineSpacing * size;
  const float height = size + lineStep * static_cast<float>(fit.layout.Lines().size() - 1);
  // A text that leaves its box even at its smallest, which only damage makes, is drawn from its start for as much
  // as the box holds.
  const bool within = fit.overflows;
  const auto holds = [](float low, float high, float min, float max) {
    return low >= min - kSlack && high <= max + kSlack;
  };
  const float top =
      within && height > box.Size().y ? box.max.y : box.min.y + (box.Size().y - height) * alignment.y + height;
  // Centred capitals leave (1 - cap height) / 2 of an em above them, which puts the baseline (1 +
  // cap height) / 2 below the line's top.
  Vec2 pen(0, top - (1 + Font::kCapHeight) / 2 * size);

  const TextLayout& layout = fit.layout;
  for (const TextLayout::Line& line : layout.Lines()) {
    pen.x = box.min.x + (box.Size().x - line.width * size) * alignment.x;
    const float lineTop = pen.y + (1 + Font::kCapHeight) / 2 * size;
    if (within && !holds(lineTop - size, lineTop, box.min.y, box.max.y)) break;  // and every line below it
    if (within && line.width * size > box.Size().x) pen.x = box.min.x;
    for (const std::size_t i : layout.LeftToRight(line)) {
      const TextLayout::Letter& letter = layout.Letters()[i];
      for (std::uint32_t k = letter.firstGlyph; k < letter.firstGlyph + letter.glyphCount; ++k) {
        const ShapedGlyph& shaped = layout.Glyphs()[k];
        if (within && !holds(pen.x, pen.x + shaped.advance * size, box.min.x, box.max.x)) break;
        const PictureCache::Glyph& glyph = context.pictures.Letter({shaped.face, shaped.index, raster, grow, drop});
        const Vec2 min = pen + Vec2(shaped.offsetX, shaped.offsetY) * size + glyph.bottomLeft * unitsPerTexel;
        pen.x += shaped.advance * size;
        // The pen has already moved, so a glyph without a picture still takes up its width.
        if (glyph.region.page == 0) continue;

        // Colour emoji keep their colours, and only fade.
        const Color fade(1, 1, 1, color.a);
        Color tint = glyph.colored ? fade : letter.color ? ToColor(*letter.color) * fade : color;
        // Only the alpha carries over, so the outline fades with its letter.
        if (asOutline) tint = *outline * Color(1, 1, 1, tint.a);
        AddQuad(mesh, min, min + glyph.region.texels * unitsPerTexel, tint, glyph.region);
        if (asOutline || !gradient || glyph.colored) continue;
        // AddQuad has just appended these corners, so they are the mesh's last; the gradient spans
        // each glyph's quad, not the whole text.
        for (int corner = 0; corner < kVerticesPerQuad; ++corner) {
          mesh[mesh.size() - kVerticesPerQuad + corner].color *= ColorAt(*gradient, kQuadCorners[corner]);
        }
      }
    }
    pen.y -= lineStep;
  }
}

}  // namespace quillon
