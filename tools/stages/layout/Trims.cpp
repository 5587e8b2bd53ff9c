/*
 * Brings a drawing up to the ordered number of boards by trying random extras. `Trim` shuffles a
 * list of trimming functions and lets each work on a copy, which replaces the drawing only if the
 * function accepts it, the board limit holds and `CanBuild` agrees. The functions may therefore
 * leave a spoilt sketch behind when they return false. They place things by symmetry about the
 * origin, so the drawing must be centred there.
 */
#include "stages/layout/Trims.h"

#include "stages/layout/Assembly.h"

namespace quillon::stages {
namespace {

// Tries for each entry of the list, so four entries allow at most 56.
constexpr int kTries = 14;

using Trimming = bool (*)(Sketch&, Dice&);

/// Whether the boards from `first` on keep clear of those before.
bool StandApart(const Sketch& sketch, int first) {
  // New boards are not compared with one another, so the bars of a frame may overlap at its
  // corners.
  for (int added = first; added < sketch.Count(); ++added) {
    const Footprint wood(sketch.Pieces()[added].board);
    for (int old = 0; old < first; ++old) {
      if (wood.Meets(Footprint(sketch.Pieces()[old].board), 0.2f)) return false;
    }
  }
  return true;
}

/// A mirrored pair of bars between screws that are there already, in plain view.
bool Brace(Sketch& sketch, Dice& dice) {
  const Points pins = sketch.Pins();
  const Point a = dice.Pick(pins), b = dice.Pick(pins);
  const float length = glm::distance(a, b);
  // Both ends need a mirrored pin too, or the second bar would add screws of its own. The lower
  // limit also rejects drawing the same pin twice.
  if (length < 2 || length > 5.5f || !Holds(pins, Opposite(a)) || !Holds(pins, Opposite(b))) return false;
  int covered = 0;
  for (float along : {0.3f, 0.5f, 0.7f}) {
    covered += std::ranges::any_of(sketch.Pieces(), [&](const auto& piece) {
      // Wood up to 0.1 away from a sampled point already counts as covering it.
      return Footprint(piece.board).Depth(glm::mix(a, b, along)) > -0.1f;
    });
  }
  sketch.PaintBehind().Bar(a, b).Mirror();
  return covered == 0;
}

/// Small shapes in the upper or lower corners.
bool Ornaments(Sketch& sketch, Dice& dice) {
  const int first = sketch.Count();
  const float up = dice.Chance(0.7f) ? 1 : -1;
  // The inset is the same on both axes: a high corner of (3, 5) widens to (4, 5), and an inset of
  // 1 gives (3, 4), or (3, -4) below.
  const Point corner = (glm::max(sketch.Bounds().high, Point(4, 4.8f)) - dice.Real(0.8f, 1.3f)) * Point(1, up);
  const Point slant = Point(0.7f, -0.7f * up);
  sketch.PaintBehind();
  switch (dice.Int(0, 5)) {
    case 0:
      sketch.Stamp("disc", corner, 0.8f, 0, {0, 2});
      break;
    case 1:
      sketch.Span("leaf", corner - slant, corner + slant);
      break;
    case 2:
      sketch.Stamp("heart", corner, 0.72f, -15, {0, 1});
      break;
    case 3:
      sketch.Stamp("star", corner, 0.66f, -12, {1, 4});
      break;
    case 4:
      sketch.Stamp("ell", corner - Point(0.3f, 0.3f * up), 1, up > 0 ? 180 : 90, {0, 1});
      break;
    default:
      sketch.Stamp("hexagon", corner, 1, 0, {0, 3});
  }
  sketch.Mirror();
  return StandApart(sketch, first);
}

/// A line, a zigzag or a row of waves under the figure.
bool Ground(Sketch& sketch, Dice& dice) {
  const Box bounds = sketch.Bounds();
  const float reach = std::max(bounds.high.x - 0.5f, 3.6f), y = bounds.low.y - 0.85f;
  sketch.PaintBehind();
  switch (dice.Int(0, 2)) {
    case 0:
      // This bar is its own mirror image, so `Mirror` adds nothing and the line costs one board;
      // the waves cost two and the zigzag four.
      sketch.Bar({-reach, y}, {reach, y});
      break;
    case 1:
      sketch.Link("arc", {0, y - 0.8f}, {reach, y - 0.8f});
      break;
    default:
      sketch.Path({{0, y}, {reach / 2, y - 0.9f}, {reach, y}});
  }
  sketch.Mirror();
  return true;
}

/// A picture frame with square or cut corners.
bool Frame(Sketch& sketch, Dice& dice) {
  const int first = sketch.Count();
  const Box bounds = sketch.Bounds();
  // Measured from the middle of the drawing, which is why the drawing is centred before any bar is
  // added.
  const Point corner = glm::max(bounds.Size() / 2.f + 0.7f, Point(3.6f, 4.4f));
  const float cut = dice.Chance() ? dice.Real(1.3f, 2) : 0;
  sketch.Move(-bounds.Centre());
  // Cut corners cost four boards, and each later pair of sides two, so a frame has four, six or
  // eight.
  if (cut > 0) sketch.PaintBehind().Bar(corner - Point(cut, 0), corner - Point(0, cut)).Mirror().Flip();
  sketch.PaintBehind().Bar({cut - corner.x, corner.y}, {corner.x - cut, corner.y}).Flip();
  if (cut == 0 || dice.Chance())
    sketch.PaintBehind().Bar({corner.x, cut - corner.y}, {corner.x, corner.y - cut}).Mirror();
  return StandApart(sketch, first);
}

}  // namespace

void Trim(Sketch& sketch, const Order& order, Dice& dice) {
  std::vector<Trimming> trims = {Ornaments, Ornaments, Ground, Frame};
  if (order.family->kind == Family::Kind::Pattern) trims = {Brace, Brace, Brace, Ornaments};
  dice.Shuffle(trims);
  for (Trimming trim : trims) {
    // With 10 boards, at least 12 ordered and 13 allowed, a frame of four is refused, while a pair
    // of ornaments is taken and ends the work. If every try fails, the drawing stays short and the
    // caller must check the count.
    for (int attempt = 0; attempt < kTries && sketch.Count() < order.fewestBoards; ++attempt) {
      Sketch trimmed = sketch;
      if (!trim(trimmed, dice) || trimmed.Count() > order.mostBoards || !CanBuild(trimmed)) continue;
      sketch = std::move(trimmed);
      break;
    }
  }
}

}  // namespace quillon::stages
