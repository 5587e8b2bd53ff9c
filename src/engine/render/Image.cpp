/*
 * Turns an image into triangles. LocalBounds settles the rectangle, Paint lays a grid of four
 * lines each way over it, and AddCells emits the nine cells, cropped to the part the fill shows. A
 * partial radial fill goes to AddSector instead and ignores the borders. An unsliced image uses
 * the same grid with its inner lines on the outer ones, so only the middle cell has any area.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/gl/PictureCache.h"
#include "engine/scene/Node.h"

namespace quillon {
namespace {

/// The lines that cut an image into three by three cells: where each lies, and which part of the picture it shows.
struct Grid {
  std::array<Vec2, 4> place;
  std::array<Vec2, 4> picture;
};

/// The part of `rect` that a straight fill shows.
Rect FilledPart(Rect rect, Image::Fill fill, float amount) {
  // With a width of 200 and an amount of 0.25, 150 is hidden, so FromLeft keeps the first 50.
  const Vec2 hidden = rect.Size() * (1 - amount);
  if (fill == Image::Fill::FromLeft) rect.max.x -= hidden.x;
  if (fill == Image::Fill::FromRight) rect.min.x += hidden.x;
  if (fill == Image::Fill::FromBottom) rect.max.y -= hidden.y;
  if (fill == Image::Fill::FromTop) rect.min.y += hidden.y;
  return rect;
}

void AddCells(Mesh& mesh, const Grid& grid, const Rect& shown, Color color, const Region& region, bool middle) {
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (!middle && row == 1 && column == 1) continue;
      const auto corner = [&](const std::array<Vec2, 4>& lines, int step) {
        return Vec2(lines[column + step].x, lines[row + step].y);
      };
      const Rect cell{corner(grid.place, 0), corner(grid.place, 1)};
      const Vec2 min = glm::max(cell.min, shown.min);
      const Vec2 max = glm::min(cell.max, shown.max);
      // Skipping empty cells also keeps the division by the cell's size below away from zero.
      if (min.x >= max.x || min.y >= max.y) continue;
      const auto inPicture = [&](Vec2 point) {
        return glm::mix(corner(grid.picture, 0), corner(grid.picture, 1), (point - cell.min) / cell.Size());
      };
      AddQuad(mesh, min, max, color, region, inPicture(min), inPicture(max));
    }
  }
}

/// A fan from twelve o'clock through `turns` of a circle, clockwise when positive.
void AddSector(Mesh& mesh, const Rect& rect, float turns, Color color, const Region& region) {
  const auto add = [&](Vec2 fraction) {
    mesh.push_back({Vec3(rect.min + rect.Size() * fraction, 0), color, region.At(fraction), region.page});
  };
  const auto onEdge = [&](float turn) {
    const float angle = std::copysign(turn, turns) * glm::two_pi<float>();
    const Vec2 direction(std::sin(angle), std::cos(angle));
    // Dividing by the longer component pushes the point from a circle out to the square: an eighth
    // of a turn lands on the corner (1, 1).
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
  };
  // Steps of an eighth put a vertex on every corner passed; 0.3 of a turn takes three triangles,
  // the last one cut short.
  constexpr float kEighth = 0.125f;
  for (int eighth = 0; eighth * kEighth < std::abs(turns); ++eighth) {
    add(Vec2(0.5f));
    add(onEdge(eighth * kEighth));
    add(onEdge(std::min((eighth + 1) * kEighth, std::abs(turns))));
  }
}

}  // namespace

void Image::SetNativeSize() { node().SetSize(sprite.size * spriteScale_); }

Rect Image::LocalBounds() const {
  const Rect rect = node().LocalRect();
  if (!sprite) return rect;
  Vec2 size = sprite.size * spriteScale_;
  if (rect.Size() != Vec2(0)) {
    if (!preserveAspect) return rect;
    // The smaller ratio fits both ways: 100 by 50 in 200 by 200 doubles to 200 by 100.
    size *= std::min(rect.Size().x / size.x, rect.Size().y / size.y);
  }
  return {-size * node().Pivot(), size * (1.0f - node().Pivot())};
}

float Image::SliceScale(Vec2 size) const {
  const Vec2 borders(sprite.border[0] + sprite.border[2], sprite.border[1] + sprite.border[3]);
  float scale = borderScale * spriteScale_;
  for (int axis = 0; axis < 2; ++axis) {
    // Borders of 60 in a width of 40 allow at most 2/3, and both axes share the smaller scale, so
    // corners keep their shape.
    if (borders[axis] > 0) scale = std::min(scale, size[axis] / borders[axis]);
  }
  return scale;
}

void Image::Paint(const PaintContext& context, Mesh& mesh) const {
  const Rect rect = LocalBounds();
  const Vec2 size = rect.Size();
  if (size.x <= 0 || size.y <= 0 || fillAmount <= 0) return;

  Grid grid{{rect.min, rect.min, rect.max, rect.max}, {Vec2(0), Vec2(0), Vec2(1), Vec2(1)}};
  Vec2 pictureSize = size;
  if (sprite.border != glm::vec4(0) && !preserveAspect) {
    const float scale = SliceScale(size);
    const Vec2 near(sprite.border[0], sprite.border[1]);
    const Vec2 far(sprite.border[2], sprite.border[3]);
    grid.place[1] += near * scale;
    grid.place[2] -= far * scale;
    grid.picture[1] += near / sprite.size;
    grid.picture[2] -= far / sprite.size;
    pictureSize = sprite.size * scale;
  }
  const Vec2 pixels = pictureSize * context.pixelsPerUnit;
  const Region region =
      !sprite ? context.pictures.White() : context.pictures.Picture(sprite.texture, pixels, context.tilted);

  const float amount = std::min(fillAmount, 1.0f);
  // A full radial fill goes on to the grid, where nothing is hidden.
  if (amount < 1 && (fill == Fill::Clockwise || fill == Fill::CounterClockwise)) {
    AddSector(mesh, rect, fill == Fill::Clockwise ? amount : -amount, color, region);
    return;
  }
  if (sprite && context.tilted) {
    // Drawing one texel into the clear gutter smooths an edge that would otherwise show steps.
    const Vec2 texel = 1.0f / region.texels;
    const auto extend = [&](int outer, int inner, float direction) {
      for (int axis = 0; axis < 2; ++axis) {
        // Read before the outer line moves. Without a border the inner line follows it, so no
        // strip one texel wide splits off.
        const bool hasBorder = grid.place[inner][axis] != grid.place[outer][axis];
        grid.place[outer][axis] += direction * texel[axis] * pictureSize[axis];
        grid.picture[outer][axis] += direction * texel[axis];
        if (hasBorder) continue;
        grid.place[inner][axis] = grid.place[outer][axis];
        grid.picture[inner][axis] = grid.picture[outer][axis];
      }
    };
    extend(0, 1, -1);
    extend(3, 2, 1);
  }
  AddCells(mesh, grid, FilledPart({grid.place[0], grid.place[3]}, fill, amount), color, region,
           fillCenter || sprite.border == glm::vec4(0) || preserveAspect);
}

}  // namespace quillon
