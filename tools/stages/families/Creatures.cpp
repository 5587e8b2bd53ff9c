// Figures of things that live, or look as if they did.

#include "stages/families/Family.h"

namespace quillon::stages {
namespace {

// Draws one fish, then repeats it upwards for a shoal. `belly` is half its height, so a shoal of
// three uses a thin 1.15 and stands 2 * 1.15 + 1.6 = 3.9 apart, at 0, 3.9 and 7.8.
void Fish(Sketch& s, Dice& dice) {
  const int shoal = dice.Pick({1, 1, 2, 2, 3});
  const float belly = shoal == 1 ? dice.Real(2, 2.6f) : shoal == 2 ? dice.Real(1.4f, 1.8f) : 1.15f;
  const Point nose(-3.5f, 0), back(dice.Real(-1.2f, -0.6f), belly), root(dice.Real(1.5f, 1.9f), 0);
  const Point fin(3.5f, dice.Real(1, 1.2f) + 0.2f * (3 - shoal));
  if (shoal == 1) s.Paint().Link(AnyPetal(dice), back, back + Polar(2.2f, dice.Real(35, 55))).Flip();
  // The simple fish, a body and a tail that start from one shared point, is for shoals only; a
  // single fish gets the full outline.
  if (shoal > 1 && dice.Chance(0.6f)) {
    s.Paint().Span(dice.Pick({"leaf", "drop"}), {0.9f, 0}, {-2.2f, 0});
    s.Paint().Span("triangle", {0.9f, 0}, Point(0.9f, 0) + Polar(dice.Real(1.8f, 2.2f), -30));
  } else {
    if (dice.Chance(0.7f)) s.Paint().Bar(back, back * Point(1, -1));
    s.Paint().Path({nose, back, root}, dice.Pick({"bar", "arc"})).Flip();
    s.Paint().Bar(root, fin).Flip();
    if (dice.Chance(0.7f)) s.Paint().Bar(fin, fin * Point(1, -1));
  }
  Points places;
  for (int i = 0; i < shoal; ++i) places.push_back({0, i * (2 * belly + 1.6f)});
  s.Repeat(places, dice.Chance(0.7f));
  if (dice.Chance()) s.Turn(180);
}

void Butterfly(Sketch& s, Dice& dice) {
  const Point head(0, dice.Real(1.6f, 2.2f)), chest(0, 0), tail(0, -dice.Real(2.4f, 3.2f));
  const Point tip(dice.Real(3.2f, 3.9f), dice.Real(2.8f, 3.8f)), edge(dice.Real(3, 3.8f), 0.3f);
  const Point hem(dice.Real(3, 3.6f), -dice.Real(1.8f, 2.4f)), point(dice.Real(1.6f, 2.2f), -dice.Real(3.6f, 4.3f));
  // Two bits choose the wings independently: 1 outlines the lower ones and 2 the upper ones, while
  // a clear bit gives a petal. A throw of 2, for example, sets outlined wings above petals.
  const int wings = dice.Int(0, 3);
  if (wings & 1)
    s.Paint().Path({chest, hem, point, chest}).Mirror();
  else
    s.Paint().Span(AnyPetal(dice), Polar(1.25f, -45), Polar(dice.Real(3.6f, 4.2f), -50), {0, 1}).Mirror();
  if (wings & 2)
    s.Paint().Path({chest, tip, edge, chest}).Mirror();
  else
    s.Paint().Span("drop", Polar(1.25f, 25), Polar(dice.Real(3.6f, 4), 33)).Mirror();
  if (dice.Chance(0.8f)) s.Paint().Bar(head, head + Polar(dice.Real(2, 2.6f), 62)).Mirror();
  // The body runs through `chest`, where the outlined wings are hung.
  s.Paint().Bar(head, tail, 1.1f);
}

void Robot(Sketch& s, Dice& dice) {
  const Point shoulder(dice.Real(1.4f, 1.8f), 1.3f), hip(dice.Real(1.1f, 1.6f), -1.5f);
  const Point elbow = shoulder + Polar(1.9f, dice.Real(-45, 10)), foot(hip.x + dice.Real(0, 0.9f), -4.3f);
  // 0 gives straight sides, 2 crossed ones and 1 both, so there is always a tie from shoulder to
  // hip.
  const int body = dice.Int(0, 2);
  s.Paint().Link(AnyLink(dice), hip, foot).Mirror();
  if (dice.Chance(0.6f)) s.Paint().Bar(foot, foot + Point(1.4f, 0)).Mirror();
  s.Paint().Bar(shoulder, elbow).Mirror();
  if (dice.Chance(0.7f)) s.Paint().Link(AnyPetal(dice), elbow, elbow + Polar(2.05f, dice.Pick({80.f, -85.f}))).Mirror();
  if (body > 0) s.Paint().Bar(shoulder, Opposite(hip)).Mirror();
  if (body < 2) s.Paint().Bar(shoulder, hip).Mirror();
  s.Paint().Bar(shoulder, Opposite(shoulder)).Bar(hip, Opposite(hip));
  // Both kinds of head are held at the eyes: the stamp is given an empty pin list and then pinned
  // at these two points, where the antennae start too.
  const Point eye(0.8f, 3.1f);
  if (dice.Chance(0.4f)) s.Paint().Bar(eye, eye + Point(0.9f, 1.8f)).Mirror();
  if (dice.Chance())
    s.Paint().Bar(eye, Opposite(eye), 2, 0.2f);
  else
    s.Paint().Stamp(dice.Pick({"disc", "hexagon"}), {0, eye.y}, 1.05f, 0, {}).Pin(eye).Pin(Opposite(eye));
}

void Cat(Sketch& s, Dice& dice) {
  const Point brow(dice.Real(1.1f, 1.5f), 3), temple(dice.Real(3.3f, 3.7f), 1.6f), cheek(temple.x, -dice.Real(1.4f, 2));
  // With the chin at 0 the two cheeks end in one point; at 1.5 they end apart, and the bar further
  // down closes the jaw.
  const Point chin(dice.Pick({0.f, 1.5f}), -3.7f), ear(dice.Real(2.8f, 3.6f), dice.Real(4.4f, 5)), nose(0, -1.1f);
  s.Paint().Path({brow, ear, temple}).Mirror();
  s.Paint().Path({temple, cheek, chin}, dice.Pick({"bar", "arc"})).Mirror();
  s.Paint().Bar(brow, Opposite(brow));
  if (chin.x > 0) s.Bar(chin, Opposite(chin));
  if (dice.Chance())
    s.Paint().Bar(nose, cheek).Mirror();
  else
    s.Paint().Stamp("triangle", nose - Point(0, 0.3f), 0.9f, 180, {0, 1});
  s.Paint().Bar({1.1f, 0.5f}, {2.1f, 0.5f + dice.Pick({0.4f, -0.4f})}).Mirror();
}

void Fir(Sketch& s, Dice& dice) {
  const int tiers = dice.Int(2, 4), style = dice.Int(0, 2);
  const float rise = std::max(2.2f, 6.6f / tiers), widest = dice.Real(3.2f, 3.9f), droop = dice.Real(0.8f, 1);
  const Point foot(0, -dice.Real(1.6f, 2));
  // Style 1 stands its lowest roof on height 0, so the trunk stops there; the other styles need it
  // up to the first tip.
  s.Paint().Bar(foot, {0, style == 1 ? 0 : rise}, 1.1f);
  if (dice.Chance(0.6f)) s.Paint().Bar(foot - Point(1.5f, 0), foot + Point(1.5f, 0), 1.2f);
  for (int tier = 0; tier < tiers; ++tier) {
    // Tiers narrow upwards: of four, the last keeps 1 - 0.55 * 3 / 3.5, or about 0.53, of
    // `widest`.
    const Point top(0, (tier + 1) * rise), end(widest * (1 - 0.55f * tier / (tiers - 0.5f)), top.y - rise * droop);
    if (style == 1) {
      s.Paint().Span("roof", {-end.x * 0.8f, tier * rise}, {end.x * 0.8f, tier * rise});
      continue;
    }
    if (style == 2) s.Paint().Bar(end, Opposite(end));
    // Style 0 has no crossbar, so each tip is tied to the one below it, which lies exactly one
    // `rise` lower.
    if (style == 0 && tier > 0) s.PaintBehind().Bar(top, top - Point(0, rise));
    s.Paint().Link(style == 0 ? AnyLink(dice) : "bar", top, end).Mirror();
  }
  if (dice.Chance()) s.Paint().Stamp("star", {0, tiers * rise + 1.1f}, 0.66f, 0, {1, 4});
}

void Tree(Sketch& s, Dice& dice) {
  const int forks = dice.Int(1, 3);
  const float rise = forks == 3 ? 2.4f : 3, lean = dice.Real(15, 40);
  const char* leaf = AnyPetal(dice);
  const bool twigs = dice.Chance(0.6f);
  if (dice.Chance(0.6f)) s.Paint().Link(AnyLink(dice), {0, 0}, {dice.Real(2, 3), -0.9f}).Mirror();
  s.Paint();
  for (int i = 0; i < forks; ++i) s.Bar({0, i * rise}, {0, (i + 1) * rise}, 1.1f);
  // Without twigs the length is 0 and a bough is the fork itself, so the longer leaves sit
  // straight on the trunk.
  const auto bough = [&](int i) { return Point(0, i * rise) + Polar(twigs ? 2.1f : 0, lean - 15); };
  s.Paint();
  for (int i = 1; i <= forks && twigs; ++i) s.Bar({0, i * rise}, bough(i)).Mirror();
  s.Paint();
  for (int i = 1; i <= forks; ++i) s.Link(leaf, bough(i), bough(i) + Polar(twigs ? 2.1f : 2.8f, lean + 15)).Mirror();
  s.Paint().Link(leaf, {0, forks * rise}, {0, forks * rise + 2.4f});
}

void Crab(Sketch& s, Dice& dice) {
  const int legs = dice.Int(2, 3);
  const bool knees = dice.Chance(0.6f);
  const float flank = dice.Real(1.1f, 1.5f), gap = legs == 2 ? 2.2f : 1.7f, splay = dice.Real(18, 32);
  const auto hip = [&](int leg) { return Point(flank, -leg * gap); };
  // Legs fan out evenly about the horizontal: with a splay of 20, three stand at 20, 0 and -20
  // degrees, two at 10 and -10.
  const auto knee = [&](int leg) { return hip(leg) + Polar(knees ? 1.9f : 2.5f, splay * (legs - 1 - 2 * leg) / 2); };
  s.Paint();
  for (int leg = 0; leg < legs; ++leg) s.Bar(hip(leg), knee(leg)).Mirror();
  s.Paint();
  // Leg 0 is passed over, as its knee carries the claw.
  for (int leg = 1; leg < legs && knees; ++leg) s.Bar(knee(leg), knee(leg) + Polar(1.5f, -35 - 20.f * leg)).Mirror();
  const Point wrist = knee(0) + Polar(2.2f, dice.Real(80, 105));
  s.Paint().Link(AnyPetal(dice), knee(0), wrist).Mirror();
  if (dice.Chance()) s.Paint().Bar(wrist, wrist + Polar(1.5f, 65)).Bar(wrist, wrist + Polar(1.5f, 145)).Mirror();
  s.Paint();
  // The shell is one slat per pair of hips, 0.3 narrower than the distance between them so that
  // neighbours do not touch.
  for (int leg = 0; leg < legs; ++leg) s.Bar(hip(leg), Opposite(hip(leg)), gap - 0.3f, 0.1f);
  if (dice.Chance()) s.Paint().Span("dome", Opposite(hip(0)), hip(0));
}

void Heart(Sketch& s, Dice& dice) {
  const Point cleft(0, dice.Real(1.8f, 2.3f)), side(dice.Real(3.4f, 3.9f), cleft.y), point(0, -dice.Real(3.8f, 4.5f));
  // Bulges outwards: with the sides at height 2 and the point at -4, a straight edge would pass
  // -1.1 at 0.48 of the width, not at 0.7 to 0.8.
  const Point waist(side.x * dice.Real(0.7f, 0.8f), -1.1f);
  const int filling = dice.Int(0, 4);
  // The crossbar of filling 2 ends at the waists, so the outline has to pass through them.
  const bool bent = filling == 2 || dice.Chance();
  if (filling == 1) s.Paint().Bar(cleft, point);
  if (filling == 2) s.Paint().Bar(cleft, waist).Mirror().Paint().Bar(waist, Opposite(waist));
  if (filling == 3) s.Paint().Stamp("heart", {0, -0.4f}, 0.95f, 0, {0, 1});
  if (filling == 4) s.Paint().Bar({0, -0.8f}, side).Bar({0, -0.8f}, point).Bar({0, -0.8f}, cleft).Mirror();
  s.Paint().Path(bent ? Points{side, waist, point} : Points{side, point}).Mirror();
  if (dice.Chance())
    s.Paint().Span("arch", cleft, side).Mirror();
  else
    s.Paint().Path({cleft, cleft + Point(1, 1.7f), side + Point(-1, 1.7f), side}).Mirror();
}

}  // namespace

std::vector<Family> Creatures() {
  constexpr auto kFigure = Family::Kind::Figure;
  // Names are views, so they must be literals or other text that outlives the list.
  return {{"fish", kFigure, 4, 24, Fish},   {"butterfly", kFigure, 7, 17, Butterfly},
          {"robot", kFigure, 9, 21, Robot}, {"cat", kFigure, 12, 19, Cat},
          {"fir", kFigure, 4, 18, Fir},     {"tree", kFigure, 7, 20, Tree},
          {"crab", kFigure, 8, 22, Crab},   {"heart", kFigure, 4, 19, Heart}};
}

}  // namespace quillon::stages
