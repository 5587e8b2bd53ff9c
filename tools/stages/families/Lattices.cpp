// Patterns on rows and columns.

#include "stages/families/Family.h"

namespace quillon::stages {
namespace {

/// Evenly spaced nodes, centred on the origin.
struct Grid {
  int columns, rows;  ///< In cells.
  Point cell;

  /// Fills the panel, or more than that where the cells would get smaller than `smallest`.
  Grid(int columns, int rows, Point smallest, Dice& dice) : columns(columns), rows(rows) {
    // Four rows on a height of 7.4 to 8.8 would be 1.85 to 2.2 tall; a `smallest` of 2.3 lifts
    // them to that, 9.2 in all. The stretch that follows only enlarges, so the minimum still
    // holds.
    cell = glm::max(Point(dice.Real(6, 7.2f) / columns, dice.Real(7.4f, 8.8f) / rows), smallest);
    cell *= Point(dice.Real(1, 1.08f), dice.Real(1, 1.08f));
  }

  // Fractions are allowed, and Truss uses half columns to centre its shorter rows.
  Point operator()(float column, float row) const { return Point(column - columns / 2.f, row - rows / 2.f) * cell; }
};

void Window(Sketch& s, Dice& dice) {
  const Grid at(dice.Int(1, 3), dice.Int(1, 4), {2.4f, 2.3f}, dice);
  // Long bars are allowed only where they divide the side evenly, or the last would run past the
  // grid.
  const int tall = at.rows % 2 == 0 ? dice.Int(1, 2) : 1, wide = at.columns == 2 ? dice.Int(1, 2) : 1;
  const bool staggered = wide == 1 && dice.Chance(0.3f);
  // Of `panes`, 0 leaves the slanted links out, 1 slants all rows alike, 2 and 3 change direction
  // from row to row, and 4 keeps only the top and bottom rows of that.
  const int panes = dice.Int(0, 4), phase = dice.Int(0, 1);
  s.Paint();
  for (int c = 0; c <= at.columns; ++c) {
    for (int r = 0; r < at.rows; r += tall) s.Bar(at(c, r), at(c, r + tall));
  }
  const char* link = AnyLink(dice);
  s.Paint();
  for (int r = 0; r < at.rows && panes > 0; ++r) {
    const int rising = (panes == 1 ? phase : r + phase) % 2;
    if (panes < 4 || r == 0 || r == at.rows - 1) s.Link(link, at(0, r + rising), at(1, r + 1 - rising));
  }
  s.Mirror().Paint();
  for (int r = 0; r <= at.rows; ++r) {
    for (int c = 0; c < at.columns; c += wide) {
      // The column is counted from the nearer edge to keep the gaps symmetric: of three columns,
      // even rows keep the outer two bars and odd rows the middle one.
      if (!staggered || (std::min(c, at.columns - 1 - c) + r) % 2 == 0) s.Bar(at(c, r), at(c + wide, r));
    }
  }
}

void Ladder(Sketch& s, Dice& dice) {
  const int steps = dice.Int(2, 6), railSteps = dice.Int(1, 2), style = dice.Int(0, 3);
  const float rise = std::max(1.7f, dice.Real(7.4f, 8.8f) / steps), foot = dice.Real(2, 3.3f);
  const float taper = dice.Pick({0.f, 0.f, 0.3f, 0.5f}), overhang = dice.Pick({0.f, 0.5f, 0.8f});
  // `side` runs from -1 to 1 across the ladder, and a taper of 0.5 leaves the top half as wide as
  // the foot.
  const auto at = [&](int step, float side) { return Point(side * foot * (1 - taper * step / steps), step * rise); };
  s.Paint();
  // The last rail is cut short if it has to be: five steps in twos give 0 to 2, 2 to 4 and 4 to 5.
  for (int i = 0; i < steps; i += railSteps) s.Bar(at(i, 1), at(std::min(i + railSteps, steps), 1));
  s.Mirror().Paint();
  for (int i = 0; i < steps && style > 0; ++i) {
    // Style 1 is one zigzag, each brace starting where the last one ended; style 2 crosses every
    // other field, and the braces of style 3 meet in the middle of the next rung.
    if (style == 1) s.Bar(at(i, i % 2 ? 1 : -1), at(i + 1, i % 2 ? -1 : 1));
    if (style == 2 && i % 2 == 0) s.Bar(at(i, 1), at(i + 1, -1)).Bar(at(i, -1), at(i + 1, 1));
    if (style == 3 && i % 2 == 0) s.Bar(at(i, 1), at(i + 1, 0)).Bar(at(i, -1), at(i + 1, 0));
  }
  for (int parity : {0, 1}) {
    s.Paint();
    for (int i = parity; i <= steps; i += 2) s.Bar(at(i, -1), at(i, 1), Sketch::kBarWidth, overhang);
  }
}

void Argyle(Sketch& s, Dice& dice) {
  // The number of columns is even, so a node and its mirror image have the same parity and
  // mirrored ties still end at nodes in use.
  const Grid at(2 * dice.Int(1, 2), dice.Int(2, 6), {1.8f, 1.7f}, dice);
  const int phase = dice.Int(0, 1), ties = dice.Int(0, 3);
  const char* link = dice.Pick({"bar", "bar", "leaf", "diamond"});
  s.Paint();
  for (int r = 0; r <= at.rows; ++r) {
    const int first = (r + phase) % 2;
    // Ties span two cells, because only every other node of a row or column is used.
    if (ties & 1 && first == 0 && r + 2 <= at.rows) s.Bar(at(0, r), at(0, r + 2));
    if (ties & 2 && (r == 0 || r == at.rows) && first + 2 <= at.columns) s.Bar(at(first, r), at(first + 2, r));
  }
  s.Mirror();
  for (int slope : {1, -1}) {
    s.Paint();
    for (int r = 0; r < at.rows; ++r) {
      for (int c = (r + phase) % 2; c <= at.columns; c += 2) {
        if (c + slope >= 0 && c + slope <= at.columns) s.Link(link, at(c, r), at(c + slope, r + 1));
      }
    }
  }
}

/// Triangles between rows of the given numbers of nodes.
void Truss(Sketch& s, Dice& dice) {
  // Neighbouring rows must differ by exactly one node, since the braces join node i of the shorter
  // row to i and i + 1 of the longer.
  static const std::vector<std::vector<int>> kOutlines = {
      {1, 2, 1},    {3, 2, 1},       {2, 1, 2},       {2, 3, 2},       {2, 3, 2, 1},    {4, 3, 2, 1},
      {3, 2, 3},    {1, 2, 3, 2, 1}, {3, 2, 1, 2, 3}, {2, 3, 2, 3},    {2, 1, 2, 1},    {2, 3, 4, 3},
      {3, 4, 3, 2}, {2, 3, 2, 3, 2}, {3, 2, 3, 2, 1}, {1, 2, 1, 2, 1}, {2, 1, 2, 3, 2}, {3, 2, 3, 2, 3}};
  const std::vector<int>& nodes = dice.Pick(kOutlines);
  const Grid grid(std::ranges::max(nodes) - 1, static_cast<int>(nodes.size()) - 1, {2.7f, 2.2f}, dice);
  const auto at = [&](int r, int i) { return grid(i + (grid.columns + 1 - nodes[r]) / 2.f, r); };
  const char* link = AnyLink(dice);
  for (int side : {0, 1}) {
    s.Paint();
    for (int r = 0; r < grid.rows; ++r) {
      const auto [narrow, wide] = nodes[r] < nodes[r + 1] ? std::pair(r, r + 1) : std::pair(r + 1, r);
      for (int i = 0; i < nodes[narrow]; ++i) s.Bar(at(narrow, i), at(wide, i + side));
    }
  }
  s.Paint();
  for (int r = 0; r <= grid.rows; ++r) {
    if (dice.Chance(0.2f)) continue;
    for (int i = 1; i < nodes[r]; ++i) s.Link(link, at(r, i - 1), at(r, i));
  }
  if (dice.Chance()) s.Turn(180);
}

void Honeycomb(Sketch& s, Dice& dice) {
  // Cells that share an edge differ by (0, 2) or (1, 1), up to sign; either way their centres end
  // up sqrt(3) sides apart.
  static const std::vector<Points> kCombs = {{{0, 0}},
                                             {{0, 0}, {0, 2}},
                                             {{0, 0}, {1, 1}, {0, 2}},
                                             {{-1, 0}, {1, 0}, {0, 1}, {0, -1}},
                                             {{0, 0}, {0, 2}, {0, 4}},
                                             {{-1, 1}, {1, 1}, {0, 0}, {0, -2}},
                                             {{-1, 1}, {1, 1}, {0, 0}, {0, 2}, {0, -2}}};
  const Points& cells = dice.Pick(kCombs);
  const float side = cells.size() == 1 ? 3.2f : cells.size() == 2 ? dice.Real(2.3f, 2.8f) : dice.Real(1.8f, 2.1f);
  const auto centre = [&](Point cell) { return cell * Point(1.5f, std::sqrt(0.75f)) * side; };
  const int filling = dice.Int(0, 3);
  const char* link = dice.Pick({"bar", "bar", "leaf"});
  s.Paint();
  for (Point cell : cells) {
    const Point c = centre(cell);
    if (cell.x != 0) continue;
    if (filling == 1) s.Bar(c - Polar(side, 0), c + Polar(side, 0));
    for (int i = 0; i < 2 && filling == 2; ++i) s.Bar(c - Polar(side, 60 + 60 * i), c + Polar(side, 60 + 60 * i));
    if (filling == 3 && side > 2.2f) AnyBadge(s, dice, c, side / 2.6f);
  }
  // Each pass draws two opposite edges of a cell, the negative `way` turning the corners by 180
  // degrees: 0 to 60 and 180 to 240, and so on for all six.
  for (float edge : {0.f, 120.f, 60.f}) {
    s.Paint();
    for (Point cell : cells) {
      for (float way : {side, -side})
        s.Link(link, centre(cell) + Polar(way, edge), centre(cell) + Polar(way, edge + 60));
    }
  }
  if (cells.size() != 2 && dice.Chance()) s.Turn(cells.size() == 1 || cells.size() == 3 ? 90 : 180);
}

void Bricks(Sketch& s, Dice& dice) {
  const int rows = dice.Int(3, 6), phase = dice.Int(0, 1), longest = dice.Int(2, 3), mortar = dice.Int(0, 2);
  const float length = longest == 2 ? dice.Real(3.6f, 4.2f) : dice.Real(2.9f, 3.3f);
  const float rise = std::max(1.8f, 8.f / (rows - 1)), width = dice.Real(1.1f, 1.5f);
  const auto bricks = [&](int row) { return longest - (row + phase) % 2; };
  // Counts screws, two to a brick: 2b and 2b + 1. In rows of two bricks they stand at -1.5, -0.5,
  // 0.5 and 1.5 half lengths; rows of three share these columns, with their bricks shifted by half
  // a length.
  const auto at = [&](int row, int pin) { return Point((pin - bricks(row) + 0.5f) * length / 2, row * rise); };
  s.Paint();
  for (int r = 0; r + 1 < rows; ++r) {
    const int shift = bricks(r + 1) - bricks(r);
    if (mortar > 0) s.Bar(at(r, 0), at(r + 1, 0));
    // The shift makes up for the next row being longer or shorter, so both ends lie at -length / 4
    // and the post is upright, while the outer one slants.
    if (mortar != 1) s.Bar(at(r, bricks(r) - 1), at(r + 1, bricks(r) - 1 + shift));
  }
  s.Mirror();
  for (int r = 0; r < rows; ++r) {
    s.Paint();
    // The screws are half a length apart, so a quarter beyond each would fill the whole length;
    // 0.55 is taken off that at either end.
    for (int b = 0; b < bricks(r); ++b) s.Bar(at(r, 2 * b), at(r, 2 * b + 1), width, length / 4 - 0.55f);
  }
}

void Chevrons(Sketch& s, Dice& dice) {
  const int rows = dice.Int(3, 5), folds = dice.Int(1, 2), posts = dice.Int(0, 3);
  const float reach = dice.Real(3, 3.7f) + 0.5f * (folds - 1), dip = dice.Sign() * dice.Real(1.2f, 2.1f);
  const float rise = std::max(2.2f, 6.8f / (rows - 1));
  const auto at = [&](int row, int fold) { return Point(reach * fold / folds, row * rise + fold % 2 * dip); };
  const char* link = AnyLink(dice);
  for (int side : {0, 1}) {
    s.Paint();
    // Bit 0 of `posts` is the middle, bit 1 the outer ends. With both set they alternate: the
    // middle posts stand between rows 0 and 1, 2 and 3, the outer ones between 1 and 2, 3 and 4.
    for (int r = side; r + 1 < rows && posts >> side & 1; r += 1 + (posts == 3)) {
      s.Bar(at(r, side * folds), at(r + 1, side * folds));
    }
    s.Mirror();
  }
  for (int parity : {0, 1}) {
    s.Paint();
    for (int r = parity; r < rows; r += 2) {
      for (int f = 0; f < folds; ++f) s.Link(parity ? "bar" : link, at(r, f), at(r, f + 1));
    }
    s.Mirror();
  }
}

void Hourglass(Sketch& s, Dice& dice) {
  const Point corner(dice.Real(2.4f, 3.4f), dice.Real(3.8f, 4.5f)), waist(dice.Pick({0.f, 0.9f, 1.3f}), 0);
  const Point shoulder(corner.x * dice.Real(0.85f, 1), corner.y * 0.5f);
  const int posts = dice.Int(0, 2);
  if (posts == 1) s.Paint().Bar(corner, corner * Point(1, -1)).Mirror();
  if (posts == 2) s.Paint().Bar(corner, {corner.x + 1, 0}).Flip().Mirror();
  if (posts == 2 && dice.Chance()) s.Paint().Bar(waist, {corner.x + 1, 0}).Mirror();
  s.Paint().Path(posts == 0 && dice.Chance() ? Points{corner, shoulder, waist} : Points{corner, waist}).Flip().Mirror();
  // At 0 the sides already meet in one point.
  if (waist.x > 0) s.Paint().Bar(waist, -waist);
  if (dice.Chance(0.7f)) {
    s.Paint().Stamp(dice.Pick({"triangle", "dome"}), {0, 1.9f - corner.y}, 0.95f, 0, {0, 1});
    if (dice.Chance()) s.Flip();
  }
  s.Paint().Bar(corner, Opposite(corner), dice.Real(0.9f, 1.3f), dice.Real(0, 0.5f)).Flip();
}

/// Rows of shapes, tied to each other by their screws.
void Mosaic(Sketch& s, Dice& dice) {
  const int rows = dice.Int(2, 3);
  const float x = dice.Real(2.1f, 2.6f), rise = rows == 2 ? dice.Real(4.6f, 5.6f) : dice.Real(3.7f, 4.1f);
  const std::uint64_t ends = dice.Seed();
  Points inner, outer;
  for (int r = 0; r < rows; ++r) {
    // The first and last rows throw with the same seed and so get the same shape, the first one
    // turned differently where `down` is used.
    Dice tile(r == 0 || r == rows - 1 ? ends : dice.Seed());
    const Point centre(x, r * rise);
    const float down = r == 0 ? 1 : 0;
    s.Paint();
    switch (tile.Int(0, 5)) {
      case 0:
        s.Stamp("ell", centre, 1.1f, 180 - 90 * down, {0, 1});
        break;
      case 1:
        s.Stamp("wedge", centre, 1.1f, 180 - 90 * down, {0, 1, 2});
        break;
      case 2:
        s.Stamp("tee", centre, 1, 180 * down, {0, 1, 2});
        break;
      case 3:
        s.Stamp("cross", centre, 1, tile.Pick({0.f, 45.f}), {0, 2});
        break;
      case 4:
        s.Stamp("triangle", centre, 1.2f, 180 * down, {0, 1, 2});
        break;
      default:
        AnyBadge(s, tile, centre, 1.2f);
    }
    // Read before Mirror, while the stamped shape is still the last piece.
    const Points pins = s.Pieces().back().pins;
    inner.push_back(std::ranges::min(pins, {}, &Point::x));
    outer.push_back(std::ranges::max(pins, {}, &Point::x));
    s.Mirror();
  }
  if (dice.Chance(0.7f)) s.PaintBehind().Path(outer).Mirror();
  if (dice.Chance(0.4f)) {
    s.PaintBehind();
    for (int r = 1; r < rows; ++r) s.Bar(inner[r - 1], Opposite(inner[r])).Mirror();
  }
  s.Paint();
  // The throw is part of the loop condition, so the first miss ends the ties: the second row gets
  // one in 0.85 * 0.85, or about 72 %, of cases.
  for (int r = 0; r < rows && dice.Chance(0.85f); ++r) s.Bar(inner[r], Opposite(inner[r]));
}

void Chain(Sketch& s, Dice& dice) {
  const int rows = dice.Int(2, 3);
  const bool twin = dice.Chance();
  // `drill` is how far from a ring's centre the bars are fastened, so links between rings are 2 *
  // 1.29 shorter than `rise`.
  const float x = twin ? dice.Real(2.1f, 2.5f) : 0, rise = rows == 2 ? dice.Real(4.8f, 6) : 4.1f, drill = 1.29f;
  const float post = dice.Real(3.2f, 3.7f);
  const bool rails = dice.Chance(0.7f), slanted = dice.Chance();
  for (int r = 0; r < rows; ++r) {
    s.Paint()
        .Stamp(r == 1 && rows == 3 ? dice.Pick({"0_ring", "cross"}) : "0_ring", {x, r * rise}, 1, 0, {1, 3})
        .Mirror();
  }
  s.Paint();
  for (int r = 1; r < rows; ++r) s.Link(AnyLink(dice), {x, (r - 1) * rise + drill}, {x, r * rise - drill});
  s.Mirror().Paint();
  for (int r = 0; r < rows; ++r) {
    if (twin) s.Bar({x - drill, r * rise}, {drill - x, r * rise});
    if (!twin && !slanted) s.Bar({drill, r * rise}, {post, r * rise});
    for (int next : {r - 1, r + 1}) {
      // Slanted bars from two neighbouring rings meet halfway between them: from rows 0 and 1 both
      // end at half a `rise`.
      if (!twin && slanted && next >= 0 && next < rows) s.Bar({drill, r * rise}, {post, (r + next) * rise / 2});
    }
  }
  s.Mirror().PaintBehind();
  // Rails need the ends of the level side bars, which only a single, unslanted chain has.
  for (int r = 1; r < rows && rails && !twin && !slanted; ++r) s.Bar({post, (r - 1) * rise}, {post, r * rise});
  s.Mirror();
}

/// Rows of bows, like roof tiles or garlands.
void Garlands(Sketch& s, Dice& dice) {
  const std::string bow = dice.Pick({"arch", "arc", "arc"});
  const int rows = dice.Int(3, 5), widest = dice.Int(2, 3), phase = dice.Int(0, 2);
  const float span = bow == "arch" ? dice.Real(3, 3.3f) : dice.Real(3.6f, 3.9f);
  const float rise = std::max(bow == "arch" ? 2.6f : 2.1f, 7.2f / (rows - 1));
  // Phase 2 gives equal rows; otherwise every other row has one bow fewer and is shifted by half a
  // span.
  const auto bows = [&](int row) { return phase == 2 ? widest : widest - (row + phase) % 2; };
  const auto at = [&](int row, int i) { return Point((i - bows(row) / 2.f) * span, row * rise); };
  s.Paint();
  if (dice.Chance(0.7f)) {
    for (int r = 1; r < rows; ++r) s.Bar(at(r - 1, 0), at(r, 0)).Mirror();
  }
  for (int parity : {0, 1}) {
    s.Paint();
    for (int r = parity; r < rows; r += 2) {
      for (int i = 0; i < bows(r); ++i) s.Span(bow, at(r, i), at(r, i + 1));
    }
  }
  if (dice.Chance()) s.Turn(180);
}

void Spiral(Sketch& s, Dice& dice) {
  const int sides = dice.Pick({3, 4, 4, 5, 6, 8}), links = dice.Int(sides + 3, 20);
  const float pitch = dice.Real(1.5f, 2.1f) * (sides == 3   ? 1.6f
                                               : sides == 4 ? 1.2f
                                                            : 1),
              turn = dice.Sign() * 360 / sides;
  // The path loses `pitch` per turn and must not come nearer than 1.3 to the centre: 12 links on 4
  // sides at a pitch of 2 lose 6, so it starts at 7.3.
  const float outer = std::max(4.2f, 1.3f + pitch * links / sides), start = dice.Pick({90.f, 90 + turn / 2});
  Points path;
  for (int i = 0; i <= links; ++i) path.push_back(Polar(outer - pitch * i / sides, start + turn * i) * Point(1, 1.2f));
  s.Paint();
  // 99 means no spokes. A spoke joins a corner to the one a full turn further in, in the same
  // direction.
  for (int i = 0, every = dice.Pick({1, 2, 99}); i + sides <= links && every < 99; i += every) {
    s.Bar(path[i], path[i + sides]);
  }
  s.Paint().Path(path);
}

/// Long slats that cross without sharing a screw.
void Basket(Sketch& s, Dice& dice) {
  const Grid at(dice.Int(2, 5), dice.Int(3, 6), {1.75f, 1.7f}, dice);
  const float width = dice.Real(0.9f, 1.15f);
  const int corners = dice.Int(0, 2);
  for (int parity : {0, 1}) {
    s.Paint();
    // Only one half is drawn and then mirrored, and the edge itself is left out: with five
    // columns, 1 and 2 give 4 and 3.
    for (int c = 1 + parity; 2 * c <= at.columns; c += 2) s.Bar(at(c, 0), at(c, at.rows), width).Mirror();
    s.Paint();
    for (int r = 1 + parity; 2 * r <= at.rows; r += 2) s.Bar(at(0, r), at(at.columns, r), width).Flip();
  }
  // Joins the ends of the outermost upright and level slats, which both exist even in the smallest
  // grid.
  if (corners > 0) s.Paint().Bar(at(0, 1), at(1, 0)).Mirror().Flip();
  if (corners > 1) s.Paint().Bar(at(0, 1), at(0, 2)).Mirror().Flip();
}

}  // namespace

std::vector<Family> Lattices() {
  constexpr auto kPattern = Family::Kind::Pattern;
  // A new pattern takes part only once it stands in this list, which Families reads a single time.
  return {{"window", kPattern, 5, 26, Window},       {"ladder", kPattern, 5, 22, Ladder},
          {"argyle", kPattern, 4, 26, Argyle},       {"truss", kPattern, 4, 26, Truss},
          {"honeycomb", kPattern, 6, 26, Honeycomb}, {"bricks", kPattern, 8, 22, Bricks},
          {"chevrons", kPattern, 6, 26, Chevrons},   {"hourglass", kPattern, 6, 18, Hourglass},
          {"mosaic", kPattern, 5, 18, Mosaic},       {"chain", kPattern, 6, 16, Chain},
          {"garlands", kPattern, 4, 20, Garlands},   {"spiral", kPattern, 9, 22, Spiral},
          {"basket", kPattern, 4, 17, Basket}};
}

}  // namespace quillon::stages
