/*
 * Builds up a list of pieces, each a board with its pins and its paint. The drawing calls end in
 * `Add`, which drops a piece that is already there, and the copying calls take the pieces of the
 * current paint and send altered copies the same way. Whole-drawing changes such as `Move` and
 * `Scale` alter board and pins together, so that the pins keep their places on the wood.
 */
#include "stages/layout/Sketch.h"

#include <utility>

#include "stages/layout/Shape.h"

namespace quillon::stages {
namespace {

using Piece = Sketch::Piece;

// Turns about the origin first and shifts afterwards; `Spin` relies on that order for its offset.
Piece Placed(Piece piece, float degrees, Point offset) {
  piece.board.pos = Turned(piece.board.pos, degrees) + offset;
  piece.board.rot += degrees;
  for (Point& pin : piece.pins) pin = Turned(pin, degrees) + offset;
  return piece;
}

/// Every shape has a line of symmetry, so its mirror image is the same shape turned.
Piece Mirrored(Piece piece) {
  piece.board.pos = Opposite(piece.board.pos);
  // The axis points along axis + rot, and its mirror image along 180 minus that. With axis 90 this
  // just negates the rotation; with axis 45 and rotation 0 it gives 90, which puts the axis at
  // 135.
  piece.board.rot = 180 - 2 * Shape::Named(piece.board.name).axis - piece.board.rot;
  for (Point& pin : piece.pins) pin = Opposite(pin);
  return piece;
}

Piece Plain(const std::string& shape, Point centre, float scale, float degrees) {
  Piece piece;
  piece.board.name = shape;
  piece.board.pos = centre;
  piece.board.size = Shape::Named(shape).size;
  piece.board.scale = {scale, scale, 1};
  piece.board.rot = degrees;
  return piece;
}

}  // namespace

Sketch& Sketch::Paint() {
  paint_ = ++paints_;
  return *this;
}

Sketch& Sketch::PaintBehind() {
  // Both directions share one counter, so no number comes twice: front, behind, front gives 1, -2,
  // 3.
  paint_ = -++paints_;
  return *this;
}

Sketch& Sketch::Bar(Point a, Point b, float width, float overhang) {
  Piece piece = Plain("bar", (a + b) / 2.f, 1, Heading(b - a));
  // Half a bar width extends past each pin: pins 3 apart give a length of 3.9, and an overhang of
  // 0.2 makes it 4.3.
  piece.board.size = {glm::distance(a, b) + kBarWidth + 2 * overhang, width};
  piece.pins = {a, b};
  piece.paint = paint_;
  return Add(std::move(piece));
}

Sketch& Sketch::Span(const std::string& shape, Point a, Point b, const std::vector<int>& drills) {
  const Point from = Shape::Named(shape).drills.at(drills.at(0));
  const Point to = Shape::Named(shape).drills.at(drills.at(1));
  const float scale = glm::distance(a, b) / glm::distance(from, to);
  const float degrees = Heading(b - a) - Heading(to - from);
  // Scale and angle already match the two drills to the line from `a` to `b`; taking the turned
  // first drill off `a` gives the centre that puts it exactly there.
  return Stamp(shape, a - Turned(from * scale, degrees), scale, degrees, drills);
}

Sketch& Sketch::Link(const std::string& shape, Point a, Point b) {
  if (shape == "bar") return Bar(a, b);
  const std::vector<int> ends = {0, shape == "diamond" ? 2 : 1};
  const Points& drills = Shape::Named(shape).drills;
  const float scale = glm::distance(a, b) / glm::distance(drills[ends[0]], drills[ends[1]]);
  // If the drills lie 2 apart, ends 2.4 apart scale by 1.2 and keep the shape, but ends 3 apart
  // would need 1.5 and get a bar.
  return scale > 0.95f && scale < 1.3f ? Span(shape, a, b, ends) : Bar(a, b);
}

Sketch& Sketch::Path(const Points& points, const std::string& shape) {
  for (std::size_t i = 1; i < points.size(); ++i) Link(shape, points[i - 1], points[i]);
  return *this;
}

Sketch& Sketch::Stamp(const std::string& shape, Point centre, float scale, float degrees,
                      const std::vector<int>& drills) {
  Piece piece = Plain(shape, centre, scale, degrees);
  for (int drill : drills) piece.pins.push_back(centre + Turned(Shape::Named(shape).drills.at(drill) * scale, degrees));
  piece.paint = paint_;
  return Add(std::move(piece));
}

Sketch& Sketch::Pin(Point point) {
  // Needs at least one board in the drawing.
  pieces_.back().pins.push_back(point);
  return *this;
}

Sketch& Sketch::Mirror() {
  // `Painted` returns copies, so `Add` may grow the list during the loop.
  for (const Piece& piece : Painted()) Add(Mirrored(piece));
  return *this;
}

Sketch& Sketch::Flip() {
  // Mirroring across the vertical axis and then turning by 180 takes (x, y) to (x, -y).
  for (const Piece& piece : Painted()) Add(Placed(Mirrored(piece), 180, {0, 0}));
  return *this;
}

Sketch& Sketch::Spin(int count, Point centre) {
  const std::vector<Piece> painted = Painted();
  for (int turn = 1; turn < count; ++turn) {
    const float degrees = 360.f * turn / count;
    // The offset keeps `centre` fixed: for (1, 0) and half a turn it is (2, 0), which brings (-1,
    // 0) back to (1, 0).
    for (const Piece& piece : painted) Add(Placed(piece, degrees, centre - Turned(centre, degrees)));
  }
  return *this;
}

void Sketch::Repeat(const Points& offsets, bool alternate) {
  // The motif leaves the drawing first, so it survives only where an offset puts it; no offsets
  // leave nothing.
  const std::vector<Piece> motif = std::exchange(pieces_, {});
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    for (const Piece& piece : motif) Add(Placed(alternate && i % 2 ? Mirrored(piece) : piece, 0, offsets[i]));
  }
}

void Sketch::Move(Point offset) {
  for (Piece& piece : pieces_) piece = Placed(piece, 0, offset);
}

void Sketch::Turn(float degrees) {
  for (Piece& piece : pieces_) piece = Placed(piece, degrees, {0, 0});
}

void Sketch::Scale(float factor) {
  for (auto& [board, pins, paint] : pieces_) {
    board.pos *= factor;
    for (Point& pin : pins) pin *= factor;
    if (board.name == "bar") {
      // Only the part beyond the bar width grows, to stay in step with the pins: 3.9 doubled
      // becomes 6.9 for pins now 6 apart.
      board.size.x = (board.size.x - kBarWidth) * factor + kBarWidth;
    } else {
      board.scale *= glm::vec3(factor, factor, 1);
    }
  }
}

Points Sketch::Pins() const {
  Points pins;
  for (const Piece& piece : pieces_) {
    for (Point pin : piece.pins) {
      if (!Holds(pins, pin)) pins.push_back(pin);
    }
  }
  return pins;
}

Box Sketch::Bounds() const {
  Box box;
  for (const Piece& piece : pieces_) {
    const Footprint wood(piece.board);
    for (Point corner : wood.Outline()) box.Add(corner);
  }
  return box;
}

Sketch& Sketch::Add(Piece piece) {
  // A board on a line of symmetry is its own copy.
  const bool present = std::ranges::any_of(pieces_, [&](const Piece& other) {
    // Rotation, scale and paint are not compared, because a mirrored board may come back with
    // another angle. The new pins need only be among the old ones, so a piece without pins matches
    // by name and place alone.
    return other.board.name == piece.board.name && Coincide(other.board.pos, piece.board.pos) &&
           std::ranges::all_of(piece.pins, [&](Point pin) { return Holds(other.pins, pin); });
  });
  if (!present) pieces_.push_back(std::move(piece));
  return *this;
}

std::vector<Piece> Sketch::Painted() const {
  std::vector<Piece> painted = pieces_;
  std::erase_if(painted, [&](const Piece& piece) { return piece.paint != paint_; });
  return painted;
}

}  // namespace quillon::stages
