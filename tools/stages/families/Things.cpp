// Figures of things that people make.

#include "stages/families/Family.h"

namespace quillon::stages {
namespace {

void House(Sketch& s, Dice& dice) {
  const int floors = dice.Int(1, 2);
  // A single storey is taller than either of two, so the walls come to 4.4 to 5.4 in one case and
  // 6 to 7 in the other.
  const float x = dice.Real(2.5f, 3.2f), storey = floors == 1 ? dice.Real(4.4f, 5.4f) : dice.Real(3, 3.5f);
  const Point eave(x, floors * storey), ridge(0, eave.y + dice.Real(2.4f, 3.2f));
  // Each storey gets its own filling: crossed braces, a badge, two bars that meet under the
  // ceiling, a doorway or nothing.
  for (int floor = 0; floor < floors; ++floor) {
    const float low = floor * storey, high = low + storey;
    s.Paint();
    switch (dice.Int(0, 4)) {
      case 0:
        s.Bar({x, low}, {-x, high}).Mirror();
        break;
      case 1:
        AnyBadge(s, dice, {0, low + storey / 2}, storey / 3.8f);
        break;
      case 2:
        s.Bar({x, low}, {0, high}).Mirror();
        break;
      case 3:
        s.Path({{1, low}, {1, low + storey * 0.55f}, {-1, low + storey * 0.55f}}).Mirror();
        break;
      default:
        break;
    }
  }
  s.Paint();
  for (int floor = 0; floor < floors; ++floor) s.Bar({x, floor * storey}, {x, (floor + 1) * storey}).Mirror();
  s.Paint();
  // Runs to floors inclusive, because the topmost beam lies at the eaves: two storeys take three
  // beams.
  for (int floor = 0; floor <= floors; ++floor) s.Bar({x, floor * storey}, {-x, floor * storey});
  // The one-piece roof replaces both rafters and chimney, so the drawing ends here.
  if (dice.Chance(0.3f)) return void(s.Paint().Span("roof", Opposite(eave), eave));
  // A point on the right rafter, so the chimney stands on the slope: an eave at (3, 5) and a ridge
  // at (0, 8) put it at (1.8, 6.2).
  const Point flue = glm::mix(eave, ridge, 0.4f);
  if (dice.Chance(0.4f)) s.Paint().Bar(flue, flue + Point(0, 1.7f), 1.1f);
  s.Paint().Bar(ridge, eave, Sketch::kBarWidth, dice.Pick({0.f, 0.4f})).Mirror();
}

void Boat(Sketch& s, Dice& dice) {
  const Point bow(dice.Real(3.3f, 3.9f), 0), keel(dice.Real(1.8f, 2.4f), -2), top(0, dice.Real(6, 7)), boom(0, 1.5f);
  if (dice.Chance()) {
    s.Paint().Span("trapezoid", {-2.8f, 0}, {2.8f, 0}, {3, 2});
  } else {
    if (dice.Chance()) s.Paint().Bar(keel, {0, 0}).Mirror();
    s.Paint().Bar(bow, keel).Mirror().Paint().Bar(bow, Opposite(bow)).Bar(keel, Opposite(keel));
  }
  s.PaintBehind().Bar({0, 0}, top);
  // Each side draws its own clew and its own kind of sail, so the two halves may differ and Mirror
  // can't be used.
  for (float side : {1.f, -1.f}) {
    const Point clew(side * dice.Real(2.6f, 3.4f), boom.y);
    switch (dice.Int(0, 2)) {
      case 0:
        s.Paint().Path({top, clew, boom});
        break;
      case 1:
        // The extra corner bulges outwards. With top at 6.5 and the clew at (3, 1.5) it is (2.4,
        // 4.42), while the straight edge passes x = 2.4 at a height of 2.5.
        s.Paint().Path({top, {clew.x * 0.8f, top.y * 0.68f}, clew, boom});
        break;
      default:
        s.Paint().Stamp("wedge", {side * 2.25f, 2.6f}, 1.15f, side > 0 ? 0 : 90, {0, 1, 2});
    }
  }
  if (dice.Chance()) s.Paint().Span("drop", top + Point(dice.Sign() * 1.8f, 0.5f), top);
}

void Rocket(Sketch& s, Dice& dice) {
  const int stages = dice.Int(1, 3);
  // The lower limit keeps stages from getting too flat: three of them would be at most 1.73 high
  // each, so they always take 2.2 and stand 6.6 tall together.
  const float x = dice.Real(1.3f, 1.8f), rise = std::max(2.2f, dice.Real(4.4f, 5.2f) / stages);
  const Point foot(x, 0), neck(x, stages * rise), fin(x + dice.Real(1.7f, 2.2f), -dice.Real(0.8f, 1.6f));
  const int flames = dice.Int(0, 2);
  if (flames == 1) s.Paint().Span("drop", {0, -2.1f}, {0, 0});
  if (flames == 2) s.Paint().Bar(foot, {0, -2.2f}).Mirror();
  // The upper end of a fin meets the hull halfway up a single stage, or at the first joint if
  // there are more.
  if (dice.Chance())
    s.Paint().Path({foot, fin, {x, stages == 1 ? rise / 2 : rise}}).Mirror();
  else
    s.Paint().Link(AnyPetal(dice), foot, fin).Mirror();
  s.Paint();
  // The first failed chance ends the loop, so braces fill the stages from the bottom up without a
  // gap.
  for (int i = 0; i < stages && dice.Chance(0.6f); ++i) s.Bar({x, i * rise}, {-x, (i + 1) * rise}).Mirror();
  s.Paint();
  for (int i = 0; i < stages; ++i) s.Bar({x, i * rise}, {x, (i + 1) * rise}).Mirror();
  s.Paint();
  // Leaves out the bar at the neck, since the nose below brings its own lower edge.
  for (int i = 0; i < stages; ++i) s.Bar({x, i * rise}, {-x, i * rise});
  if (dice.Chance())
    s.Paint().Span(dice.Pick({"triangle", "dome"}), Opposite(neck), neck);
  else
    s.Bar(neck, Opposite(neck)).Paint().Bar(neck, {0, neck.y + dice.Real(2.2f, 2.8f)}).Mirror();
}

void Crown(Sketch& s, Dice& dice) {
  const int points = dice.Int(3, 4), bands = dice.Int(1, 2);
  const float base = dice.Real(2.6f, 3.3f), flare = dice.Real(3.5f, 4.1f), peak = dice.Real(5.2f, 6.2f);
  const float valley = dice.Real(2, 3), brim = -dice.Real(1.8f, 2.4f);
  Points zigzag = {{base, 0}};
  for (int i = 0; i < points; ++i) {
    // Half a crown, from the outer peak in to x = 0, which Mirror completes. Even i are peaks and
    // odd i valleys, so three points put a peak in the middle and four put a valley there. The
    // float divisor matters: with whole numbers, i / (points - 1) would be 0 until the last point.
    zigzag.push_back({flare * (1 - i / (points - 1.f)), i % 2 ? valley : peak + (i > 0 ? 0.7f : 0)});
  }
  // zigzag[0] is the base corner and zigzag[1] the outer peak, so zigzag[2] is the first valley.
  if (dice.Chance()) s.Paint().Bar(zigzag[2], dice.Pick({Point(base, 0), Point(0, 0)})).Mirror();
  s.Paint().Path(zigzag).Mirror();
  if (bands == 2) s.Paint().Bar({base, 0}, {base, brim}).Mirror();
  if (bands == 2 && dice.Chance()) s.Paint().Link(AnyLink(dice), {base, brim}, {0, 0}).Mirror();
  s.Paint();
  for (int band = 0; band < bands; ++band) s.Bar({base, band * brim}, {-base, band * brim}, 1.2f);
  if (dice.Chance(0.4f)) AnyBadge(s.Paint(), dice, {0, 1.9f}, 0.85f);
}

void Castle(Sketch& s, Dice& dice) {
  const float inner = dice.Real(1.5f, 1.8f), outer = inner + dice.Real(1.8f, 2.3f);
  const float wall = dice.Real(3.2f, 4), tower = wall + dice.Real(2.2f, 3);
  // With a keep, the inner posts rise to the full height and the outer ones stop at the wall.
  // Without it all four rise and form a tower on each side.
  const bool keep = dice.Chance(0.4f);
  if (dice.Chance()) s.Paint().Bar({inner, 0}, {outer, wall}).Mirror();
  if (dice.Chance(0.6f)) s.Paint().Span("arch", {-inner, 0}, {inner, 0});
  s.Paint().Bar({inner, 0}, {inner, tower}).Bar({outer, 0}, {outer, keep ? wall : tower}).Mirror();
  if (dice.Chance()) s.Paint().Bar({inner, 0}, {outer, 0}).Mirror();
  // A keep always needs this bar, as it joins the tops of the low outer posts to the tower.
  if (keep || dice.Chance()) s.Paint().Bar({inner, wall}, {outer, wall}).Mirror();
  s.Paint().Bar({inner, wall}, {-inner, wall}, 1.2f);
  // The roof spans the middle for a keep. Otherwise it spans the right tower, and Mirror adds the
  // left one.
  const Point left(keep ? -inner : inner, tower), right(keep ? inner : outer, tower);
  if (dice.Chance(0.7f))
    s.Paint().Span(dice.Pick({"triangle", "dome"}), left, right).Mirror();
  else
    s.Paint().Path({left, (left + right) / 2.f + Point(0, 2), right, left}).Mirror();
}

void Lorry(Sketch& s, Dice& dice) {
  const float roof = dice.Real(3.8f, 5), bonnet = dice.Real(2.2f, 2.7f), cab = dice.Real(0.4f, 1), end = 3.7f;
  // A mask: 1 crosses the box with braces, 2 puts a badge above its middle, 3 does both and 0
  // neither.
  const int load = dice.Int(0, 3);
  if (load & 1) s.Paint().Bar({-end, 0}, {cab, roof}).Bar({-end, roof}, {cab, 0});
  if (load & 2) AnyBadge(s.Paint(), dice, {(cab - end) / 2, roof + 2}, 1.1f);
  s.Paint().Bar({-end, 0}, {-end, roof}).Bar({cab, 0}, {cab, roof}).Bar({end, 0}, {end, bonnet});
  s.Paint().Link(AnyLink(dice), {cab, roof}, {end, bonnet});
  if (dice.Chance()) s.Paint().Bar({cab, bonnet}, {end, bonnet});
  // The chassis is split at cab, so its joint falls at the foot of the cab's rear post.
  s.Paint().Bar({-end, roof}, {cab, roof}).Path({{-end, 0}, {cab, 0}, {end, 0}});
  // PinsThrough refuses a board with fewer than two pins, so the wheel takes two, 0.65 either side
  // of its centre. Mirror has to come after both for the other wheel to get them too.
  s.Paint().Stamp(dice.Pick({"disc", "disc", "hexagon"}), {2.2f, -1.85f}, 1, 0, {}).Pin({1.55f, -1.85f});
  s.Pin({2.85f, -1.85f}).Mirror();
}

void Umbrella(Sketch& s, Dice& dice) {
  const Point top(0, dice.Real(3.2f, 3.8f)), rim(dice.Real(3.5f, 4), 0), grip(0, -dice.Real(3.6f, 4.2f));
  // At 0.72 of both width and height the bulge lies well outside the straight line from top to
  // rim, close to a quarter ellipse.
  const Point bulge(rim.x * 0.72f, top.y * 0.72f), rib(rim.x * dice.Real(0.36f, 0.5f), 0);
  const int ribs = dice.Int(0, 2);
  const float hand = dice.Sign();
  s.Paint().Bar(top, grip);
  // One end of the arch always falls on the grip: the offsets are 3 and 0 when hand is 1, and 0
  // and -3 when it is -1. The right end comes first either way, so the arch isn't turned over.
  if (dice.Chance())
    s.Paint().Span("arch", grip + Point(1.5f * hand + 1.5f, 0), grip + Point(1.5f * hand - 1.5f, 0));
  else
    s.Paint().Path({grip, grip + Point(hand, -1.1f), grip + Point(2.1f * hand, 0)});
  if (ribs > 0) s.Paint().Bar(top, rib).Mirror();
  if (ribs > 1) s.Paint().Bar(bulge, rib).Mirror();
  // The lower edge has joints at the ribs only if there are ribs to end there.
  s.Paint().Path(ribs > 0 ? Points{rim, rib, Opposite(rib)} : Points{rim, Opposite(rim)}).Mirror();
  // Ribs that start at the bulge need the canopy to pass through it, so with two the curved form
  // is certain.
  s.Paint().Path(ribs > 1 || dice.Chance() ? Points{top, bulge, rim} : Points{top, rim}, "arc").Mirror();
}

void Balance(Sketch& s, Dice& dice) {
  const float arm = dice.Real(2.5f, 3), drop = dice.Real(3, 4), tilt = dice.Pick({0.f, 0.f, 0.7f, -0.7f});
  const Point foot(0, -dice.Real(6.5f, 7.5f)), top(0, dice.Real(1.5f, 2));
  const bool stays = dice.Chance(), twoCords = dice.Chance(0.7f);
  const char* pan = dice.Pick({"dome", "bar", "triangle"});
  s.Paint().Bar(foot, stays ? top : Point(0, 0));
  if (dice.Chance())
    s.Paint().Path({foot, foot + Point(2.2f, -1.4f), foot + Point(-2.2f, -1.4f), foot});
  else
    s.Paint().Stamp("roof", foot - Point(0, 0.75f), 1, 0, {0, 1});
  // Runs a drawing step at both ends of the beam, in one paint. It stands in for Mirror, which
  // would put both ends at the same height: a tilt of 0.7 lifts the right end by 0.7 and lowers
  // the left one as much.
  const auto forBoth = [&](auto draw) {
    s.Paint();
    for (float side : {1.f, -1.f}) draw(Point(side * arm, side * tilt));
  };
  if (stays) forBoth([&](Point end) { s.Bar(top, end); });
  forBoth([&](Point end) {
    for (float x : {1.05f, -1.05f}) s.Bar(end, end + Point(twoCords ? x : 0, -drop));
  });
  forBoth([&](Point end) { s.Link(pan, end + Point(1.05f, -drop), end + Point(-1.05f, -drop)); });
  // The extra pin at the origin fixes the beam to the post, which passes through or ends there.
  s.Paint().Bar({arm, tilt}, {-arm, -tilt}).Pin({0, 0});
}

void Gem(Sketch& s, Dice& dice) {
  const Point table(dice.Real(1.6f, 2.3f), dice.Real(2.4f, 3)), girdle(dice.Real(3.5f, 4.1f), 0);
  const Point point(0, -dice.Real(4.8f, 5.8f)), facet(dice.Pick({0.f, 1.3f, 1.5f}), 0), crest(0, table.y);
  // A mask of the bars that leave the facet: 1 goes to the point, 2 to the table and 4 to the
  // crest. A value of 5 draws the first and last.
  const int cuts = dice.Int(0, 7);
  if (cuts & 1) s.Paint().Bar(facet, point).Mirror();
  if (cuts & 2) s.Paint().Bar(facet, table).Mirror();
  if (cuts & 4) s.Paint().Bar(facet, crest).Mirror();
  s.Paint().Path({table, girdle, point}).Mirror();
  s.Paint().Bar(table, Opposite(table));
  // The girdle gets joints at the facets only if they are off centre and some cut ends there.
  // Otherwise one bar runs from side to side.
  if (facet.x > 0 && cuts > 0)
    s.Path({girdle, facet, Opposite(facet)}).Mirror();
  else
    s.Bar(girdle, Opposite(girdle));
}

void Pagoda(Sketch& s, Dice& dice) {
  const int tiers = dice.Int(2, 4), eaves = dice.Int(0, 2);
  // Two tiers come to 3.5 each and three to about 2.33. Four would be 1.75, so the limit raises
  // them to 2.3 and the tower to 9.2.
  const float rise = std::max(2.3f, 7.f / tiers), base = dice.Real(2.2f, 2.7f), narrowing = dice.Real(0.15f, 0.4f);
  const auto post = [&](int tier) { return Point(base - narrowing * tier, tier * rise); };
  s.Paint();
  // Braces start at the ground and stop at the first failed chance, so no braced tier stands above
  // a bare one.
  for (int tier = 0; tier < tiers && dice.Chance(0.4f); ++tier) s.Bar(post(tier), Opposite(post(tier + 1))).Mirror();
  s.Paint();
  for (int tier = 0; tier < tiers; ++tier) s.Bar(post(tier), post(tier + 1)).Mirror();
  s.Paint();
  // Starts at 1, so the ground gets no eaves. They turn up when eaves is 1 and down when it is 2.
  for (int tier = 1; tier <= tiers && eaves > 0; ++tier) {
    s.Bar(post(tier), post(tier) + Point(1.5f, eaves == 1 ? 0.7f : -0.7f)).Mirror();
  }
  s.Paint();
  // The beam on the ground is optional, and the one at the top is left to the roof.
  for (int tier = dice.Int(0, 1); tier < tiers; ++tier) s.Bar(post(tier), Opposite(post(tier)), 1, eaves ? 0 : 1);
  // The top width picks the cap: base 2.5 over three tiers leaves 1.9 with a narrowing of 0.2, so
  // a roof, but 1.6 with 0.3, so a dome.
  s.Paint().Span(post(tiers).x > 1.85f ? "roof" : "dome", Opposite(post(tiers)), post(tiers));
}

void Anchor(Sketch& s, Dice& dice) {
  const Point crown(0, -dice.Real(4, 4.6f)), stock(dice.Real(1.8f, 2.6f), 1.2f), eye(0, 2.7f);
  // bend lies below the straight line from crown to fluke, so the arm sweeps out before it rises.
  // For a fluke 2.3 above the crown, that line would be 1.43 up at this point, not 0.5.
  const Point fluke(dice.Real(3.1f, 3.6f), crown.y + dice.Real(2, 2.6f)), bend(fluke.x * 0.62f, crown.y + 0.5f);
  s.Paint().Bar(crown, eye, 1.1f);
  if (dice.Chance())
    s.Paint().Span("arc", fluke, crown).Mirror();
  else
    s.Paint().Path({crown, bend, fluke}).Mirror();
  const int barbs = dice.Int(0, 2);
  if (barbs == 1) s.Paint().Span("drop", fluke + Polar(1.75f, 80), fluke).Mirror();
  // Two barbs leave the fluke at -55 and 175 degrees, 130 degrees apart, and form an arrowhead.
  if (barbs == 2) s.Paint().Bar(fluke, fluke + Polar(1.5f, -55)).Bar(fluke, fluke + Polar(1.5f, 175)).Mirror();
  if (dice.Chance(0.3f)) s.Paint().Bar(stock, {0, -1.2f}).Mirror();
  s.Paint().Bar(stock, Opposite(stock), 1, dice.Real(0, 0.4f));
  if (dice.Chance(0.6f))
    s.Paint().Stamp("0_ring", eye + Point(0, 1.16f), 0.9f, 0, {1, 3});
  else
    s.Paint().Path({eye, eye + Point(1.4f, 1.3f), eye + Point(0, 2.6f)}).Mirror();
}

}  // namespace

std::vector<Family> Things() {
  constexpr auto kFigure = Family::Kind::Figure;
  return {
      {"house", kFigure, 5, 19, House},       {"boat", kFigure, 4, 18, Boat},       {"rocket", kFigure, 7, 24, Rocket},
      {"crown", kFigure, 7, 20, Crown},       {"castle", kFigure, 7, 20, Castle},   {"lorry", kFigure, 9, 17, Lorry},
      {"umbrella", kFigure, 5, 18, Umbrella}, {"balance", kFigure, 7, 17, Balance}, {"gem", kFigure, 6, 19, Gem},
      {"pagoda", kFigure, 6, 25, Pagoda},     {"anchor", kFigure, 5, 18, Anchor}};
}

}  // namespace quillon::stages
