// Layouts that turn about a centre.

#include "stages/families/Family.h"

namespace quillon::stages {
namespace {

/// The angle between neighbours, and a first angle that keeps the whole mirror-symmetric.
struct Ring {
  int count;
  // step must stay declared before start: members are initialised in this order, and start is
  // worked out from step.
  float step, start;

  Ring(int count, Dice& dice) : count(count), step(360.f / count), start(dice.Pick({90.f, 90.f, 90 + step / 2})) {}
  // index counts in steps and may be a fraction or negative: 0.5 lies midway between the first two
  // places, and count comes back round to 0.
  Point operator()(float radius, float index) const { return Polar(radius, start + index * step); }
};

/// Two legs from `top`, and often a foot between them.
void Stand(Sketch& s, Dice& dice, Point top, float floor) {
  const Point foot(dice.Real(1.8f, 2.8f), floor);
  s.PaintBehind().Bar(top, foot).Mirror();
  if (dice.Chance(0.7f)) s.Paint().Bar(foot, Opposite(foot), dice.Real(0.9f, 1.2f), dice.Real(0, 0.8f));
}

void Wheel(Sketch& s, Dice& dice) {
  const Ring at(dice.Pick({3, 4, 4, 5, 6, 6, 8, 8, 10}), dice);
  const float rim = dice.Real(3.4f, 3.7f) + (at.count > 6 ? 0.7f : 0);
  // The counts above 5 are 6, 8 and 10, all even, so half of them is a whole number and the spokes
  // meet every other corner of the rim.
  const int hub = dice.Int(0, 2), spokes = at.count > 5 && (hub > 0 || dice.Chance()) ? at.count / 2 : at.count;
  const float inner = hub == 0 ? 0 : 1.29f;
  s.Paint().Link(dice.Pick({"bar", "bar", "leaf", "drop"}), at(inner, 0), at(rim, 0)).Spin(spokes);
  s.Paint().Link(AnyLink(dice), at(rim, 1), at(rim, 0)).Spin(at.count);
  if (hub > 0) s.Paint().Stamp(hub == 1 ? "0_ring" : "disc", {0, 0}, hub == 1 ? 1 : 1.45f, at.start, {});
  if (dice.Chance(0.4f)) Stand(s, dice, {0, hub == 0 ? 0 : -rim}, -rim - 1.7f);
}

void Star(Sketch& s, Dice& dice) {
  const Ring at(dice.Pick({4, 5, 5, 6, 6, 7, 8}), dice);
  const float tip = dice.Real(3.8f, 4.2f) + (at.count > 6 ? 0.6f : 0), notch = tip * dice.Real(0.42f, 0.6f);
  if (dice.Chance(0.35f)) s.Paint().Link(AnyLink(dice), at(tip, 1), at(tip, 0)).Spin(at.count);
  // Joins each tip to the second or third one along, as in a pentagram, and leaves out the notches
  // altogether. Four tips are excluded because the second one along is the opposite tip, so each
  // bar would be drawn twice.
  if (at.count > 4 && dice.Chance(0.4f)) {
    s.Paint().Bar(at(tip, 0), at(tip, at.count > 6 ? dice.Int(2, 3) : 2)).Spin(at.count);
    if (dice.Chance()) AnyBadge(s.Paint(), dice, {0, 0}, 1);
    return;
  }
  const int core = dice.Int(0, 3);
  if (core == 1) s.Paint().Bar(at(notch, 0.5f), at(notch, -0.5f)).Spin(at.count);
  // An even star gets a bar to every other notch. An odd one can't be halved evenly, so there each
  // notch gets its bar.
  if (core == 2) s.Paint().Bar({0, 0}, at(notch, 0.5f)).Spin(at.count % 2 ? at.count : at.count / 2);
  if (core == 3) AnyBadge(s.Paint(), dice, {0, 0}, 0.9f);
  // Neighbouring tips share a notch: 0.5 seen from one tip is -0.5 seen from the next, so the bars
  // close into a single outline.
  for (float side : {0.5f, -0.5f}) s.Paint().Bar(at(tip, 0), at(notch, side)).Spin(at.count);
}

void Web(Sketch& s, Dice& dice) {
  const Ring at(dice.Pick({3, 4, 4, 5, 6, 6, 8}), dice);
  const float outer = dice.Real(3.8f, 4.7f), inner = outer * dice.Real(0.42f, 0.56f);
  // With 0.5 the inner corners sit between the outer ones, so each outer corner needs two bars to
  // reach its inner neighbours. With 0 a single spoke is enough.
  const float twist = dice.Pick({0.f, 0.f, 0.5f});
  s.Paint().Bar(at(inner, twist), at(outer, 0), Sketch::kBarWidth, twist > 0 ? 0 : dice.Real(0, 0.4f)).Spin(at.count);
  if (twist > 0) s.Paint().Bar(at(inner, -twist), at(outer, 0)).Spin(at.count);
  s.Paint().Bar(at(inner, twist), at(inner, twist + 1)).Spin(at.count);
  s.Paint()
      .Link(AnyLink(dice), at(outer, 1), at(outer, 0))
      .Spin(at.count > 5 && dice.Chance(0.3f) ? at.count / 2 : at.count);
}

/// Polygons within polygons, each pinned to the sides of the one around it.
void Whirl(Sketch& s, Dice& dice) {
  const Ring at(dice.Pick({3, 4, 4, 4, 5, 6}), dice);
  const float along = dice.Pick({0.5f, 0.5f, 0.35f, 0.65f, 0.28f}), radius = dice.Real(4.4f, 5.4f);
  const Point stretch(at.count == 4 && at.start != 90 ? 1 : 0.88f, 1.15f);
  Points corners;
  // The first corner is stored again at the end, so that every side, the last one too, runs from
  // corners[i] to corners[i + 1].
  for (int i = 0; i <= at.count; ++i) corners.push_back(at(radius, i) * stretch);
  for (int nested = dice.Int(2, 5); nested > 0; --nested) {
    s.Paint().Path(corners);
    // Working upwards in place is sound because corners[i + 1] still holds its old value when it
    // is read. The last side reads the closing copy of the first corner, so that copy may only be
    // refreshed after the loop.
    for (int i = 0; i < at.count; ++i) corners[i] = glm::mix(corners[i], corners[i + 1], along);
    corners.back() = corners.front();
  }
}

void Snowflake(Sketch& s, Dice& dice) {
  const Ring at(dice.Pick({3, 4, 4, 5, 6, 6}), dice);
  const float root = dice.Pick({0.f, 1.5f, 1.8f}), fork = dice.Real(2.7f, 3.3f), spread = dice.Real(35, 55);
  const float twig = dice.Real(1.5f, 1.9f);
  if (root > 0) s.Paint().Bar(at(root, 0), at(root, 1)).Spin(at.count);
  s.Paint().Bar(at(root, 0), at(fork, 0)).Spin(at.count);
  if (dice.Chance(0.3f)) {
    s.Paint().Span("triangle", at(fork, 0), at(fork, 0) + Polar(1.7f, at.start - 30)).Spin(at.count);
    // The triangle takes the place of the twigs below.
    return;
  }
  for (float side : {spread, -spread}) {
    // The first arm points along at.start, so the two twigs lean equally to either side of it.
    s.Paint().Bar(at(fork, 0), at(fork, 0) + Polar(twig, at.start + side)).Spin(at.count);
  }
}

void Sun(Sketch& s, Dice& dice) {
  const Ring at(dice.Pick({4, 5, 6, 6, 8, 8, 10}), dice);
  // The body grows with the number of rays to keep its corners apart: 4 rays add 0.24 and 10 add
  // 0.6.
  const float body = dice.Real(1.9f, 2.2f) + at.count * 0.06f, ray = dice.Real(1.6f, 2.3f);
  // Measured in steps, so with 10 rays, 36 degrees apart, 0.45 turns each tip by 16.2 degrees and
  // the sun seems to whirl.
  const float lean = dice.Pick({0.f, 0.f, 0.45f, -0.45f});
  s.Paint().Link(AnyPetal(dice), at(body, 0), at(body + ray, lean)).Spin(at.count);
  s.Paint().Bar(at(body, 0), at(body, 1)).Spin(at.count);
  if (dice.Chance(0.6f)) AnyBadge(s.Paint(), dice, {0, 0}, dice.Real(0.85f, 1));
}

void Flower(Sketch& s, Dice& dice) {
  const Ring at(dice.Int(4, 8), dice);
  // Eight petals rooted at 1.2 would start only 0.92 apart, less than the spacing CanBuild demands
  // between pins. At 1.5 they start 1.15 apart.
  const float root = at.count > 6 ? 1.5f : dice.Pick({0.f, 1.2f}), tip = root + dice.Real(2.05f, 2.5f);
  const float soil = -tip - dice.Real(2.2f, 3.2f), leaf = dice.Real(25, 45);
  // The stem stops at the tip of a petal that points straight down, and otherwise runs up between
  // the petals to the root. Such a petal has index count / 2 when count is even and start is 90,
  // or (count - 1) / 2 when count is odd and start is half a step on: with 5 petals, 126 + 2 * 72
  // = 270 degrees.
  s.Paint().Bar({0, soil}, {0, Holds({at(1, at.count / 2), at(1, (at.count - 1) / 2)}, {0, -1}) ? -tip : -root});
  s.Paint().Span("leaf", {0, soil}, Point(0, soil) + Polar(dice.Real(2.2f, 2.8f), leaf)).Mirror();
  if (dice.Chance(0.4f)) s.Paint().Stamp("trapezoid", {0, soil - 0.4f}, 1, 0, {2, 3});
  s.Paint().Span(dice.Pick({"leaf", "drop"}), at(root, 0), at(tip, 0)).Spin(at.count);
  if (root > 0 && at.count > 4) s.Paint().Bar(at(root, 0), at(root, 1)).Spin(at.count);
  if (root > 0 && at.count <= 4) s.Paint().Stamp("disc", {0, 0}, 1.35f, at.start, {});
}

void Windmill(Sketch& s, Dice& dice) {
  const Ring at(dice.Pick({3, 4, 4, 4, 5, 6}), dice);
  const float arm = dice.Real(3, 3.6f), hand = dice.Sign(), floor = -dice.Real(5.2f, 6);
  const int sail = dice.Int(0, 3);
  // Dividing by step turns degrees into an index, so the flag stands 32 degrees from its arm
  // however many arms there are.
  const Point tip = at(arm, 0), flag = at(arm * 0.85f, hand * 32 / at.step);
  Stand(s, dice, {0, 0}, floor);
  if (sail == 0) s.Paint().Span("drop", at(arm * 0.45f, 0), tip).Spin(at.count);
  if (sail == 1) s.Paint().Bar(tip, flag).Spin(at.count);
  if (sail == 2) s.Paint().Path({tip, flag, {0, 0}}).Spin(at.count);
  if (sail == 3) s.Paint().Bar(at(arm * 0.5f, 0), tip, 1.6f, 0.1f).Spin(at.count);
  // The arm ends where a drop or a broad sail begins, and otherwise runs out to the tip.
  s.Paint().Bar({0, 0}, sail == 0 ? at(arm * 0.45f, 0) : sail == 3 ? at(arm * 0.5f, 0) : tip).Spin(at.count);
}

void Fan(Sketch& s, Dice& dice) {
  const int ribs = dice.Int(3, 7), bands = dice.Int(0, 3);
  const float spread = dice.Real(34, 40) + 4 * ribs, length = dice.Real(4.6f, 5.6f), inner = length * 0.58f;
  // Runs from 90 + spread at the first rib to 90 - spread at the last, so it needs at least two
  // ribs.
  const auto at = [&](float radius, int rib) { return Polar(radius, 90 + spread * (1 - 2.f * rib / (ribs - 1))); };
  const char* link = AnyLink(dice);
  const int handle = dice.Int(0, 2);
  if (handle == 0) s.Paint().Span("drop", {0, 0}, {0, -2.2f});
  if (handle == 1) s.Paint().Link(link, {0, 0}, {2, -2.3f}).Mirror();
  if (handle == 2) s.Paint().Path({{0, 0}, {1.6f, -1.8f}, {0, -3.4f}}).Mirror();
  s.Paint();
  for (int rib = 0; rib < ribs; ++rib) {
    // Ribs that meet at the pivot overlap, so Stack must give each a layer of its own. From five
    // ribs on, every other one therefore starts at the inner band, provided that band is there to
    // hold it. Counting from the nearer edge keeps the fan symmetric: of six ribs, the second and
    // fifth are short.
    const bool full = ribs < 5 || !(bands & 2) || std::min(rib, ribs - 1 - rib) % 2 == 0;
    s.Bar(full ? Point(0, 0) : at(inner, rib), at(length, rib));
  }
  for (int band : {1, 2}) {
    s.Paint();
    const float radius = band == 1 ? length : inner;
    // bands is a mask: 1 asks for the outer band, 2 for the inner one, 3 for both and 0 for
    // neither.
    for (int rib = 1; rib < ribs && bands & band; ++rib) s.Link(link, at(radius, rib - 1), at(radius, rib));
  }
}

}  // namespace

std::vector<Family> Rosettes() {
  using enum Family::Kind;
  return {{"wheel", Figure, 6, 22, Wheel},   {"star", Figure, 5, 26, Star},           {"web", Pattern, 9, 26, Web},
          {"whirl", Pattern, 8, 20, Whirl},  {"snowflake", Figure, 6, 24, Snowflake}, {"sun", Figure, 8, 22, Sun},
          {"flower", Figure, 7, 20, Flower}, {"windmill", Figure, 8, 20, Windmill},   {"fan", Figure, 4, 21, Fan}};
}

}  // namespace quillon::stages
