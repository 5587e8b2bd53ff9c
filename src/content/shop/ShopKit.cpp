/*
 * Holds the pieces that several shop pages share: the wall, the header, planks, cards and a
 * sparkle that runs round a card. Most helpers return what they made, so that the caller can go on
 * placing it. CirclingSparkle is the involved one: Outline turns the card's size into knots, a
 * walker follows them, and an animator plays where the walker stops.
 */
#include "content/shop/ShopKit.h"

#include "content/rewards/RewardKit.h"
#include "core/popup/Popup.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Spline.h"
#include "progression/coins/CoinType1.h"
#include "screens/widgets/AFXButton.h"
#include "screens/widgets/scroll/CustomSplineAnimate.h"

namespace quillon::kit {
namespace {

constexpr float kHeaderMiddle = -100;

/// Evenly spaced points round a rectangle, clockwise from its upper left corner, less the corners' tips.
std::vector<Vec3> Outline(Vec2 half) {
  // The spacing is a target, since each side holds a whole number of points. A side of 248 gets
  // round(4.13) = 4 points, 62 apart.
  constexpr float kSpacing = 60;
  // The first corner is repeated at the end so that the fourth side can be read as a pair like the
  // others.
  const Vec2 corners[] = {{-half.x, half.y}, half, {half.x, -half.y}, -half, {-half.x, half.y}};
  std::vector<Vec3> points;
  for (int side = 0; side < 4; ++side) {
    // A side shorter than 30 rounds to no points; the loop is then skipped, and with it the
    // division by count.
    const float count = std::round(glm::distance(corners[side], corners[side + 1]) / kSpacing);
    for (int i = 0; i < count; ++i) {
      // The half step keeps every point off the corners, so two sides never share one.
      points.emplace_back(glm::mix(corners[side], corners[side + 1], (static_cast<float>(i) + 0.5f) / count), 0);
    }
  }
  return points;
}

}  // namespace

void Wall(Popup& popup) { Picture(popup.node().Stretched(), "Shop/wall").Stretched().Blocking(); }

CoinType1& PageHeader(Popup& popup, bool addButton) {
  const ButtonPiece close = RoundButton(popup.node(), Red, "close", 132).Anchored(anchor::kTopRight);
  close.At(-96, kHeaderMiddle).OnTap(HANDLER(popup, OnESCBtnClick));
  close.node().Get<AFXButton>()->UIAFXType = UIAFX::close_click;

  CoinType1& coins = CoinCounter(popup.node(), {.add = addButton});
  // Pivoted on its left edge, the counter starts 40 from the screen's side at either width.
  coins.node().Sized(addButton ? 380 : 300, 104).Anchored(anchor::kTopLeft).Pivoted(anchor::kLeft);
  coins.node().At(40, kHeaderMiddle).Hidden();
  return coins;
}

PicturePiece Plank(Node& parent) { return Picture(parent, "Shop/plank").Pivoted(anchor::kTop); }

PicturePiece OfferCard(Node& parent, Hue hue, float width, float height) {
  // Any hue other than green, blue or purple gets the orange card.
  const std::string name = hue == Green ? "green" : hue == Blue ? "blue" : hue == Purple ? "purple" : "orange";
  return Picture(parent, "Shop/card_" + name).Sized(width, height);
}

void CirclingSparkle(Node& card) {
  auto& path = card.Child("Path").Add<Spline>();
  // The size is read once, so the card must have its final size before this call. The path runs 18
  // inside the edge.
  path.knots = Outline(card.Size() / 2.0f - 18.0f);

  Node& walker = card.Child("Sparkle");
  // The walker's z axis points along the path, which would show a picture edge-on.
  Node& face = walker.Child("Face");
  face.SetLocalEuler({0, 90, 0});
  Node& star = Picture(face, "Particle/sparkle").Sized(76, 76);
  auto& twinkle = star.Add<Animator>();
  // The walker's stop points below refer to this animator, so it must not start by itself.
  twinkle.playOnEnable = false;
  twinkle.clips = {{"twinkle",
                    {{star, AnimationClip::Track::kScale, {{0, 1}, {0.3f, 1.9f}, {0.7f, 1}}},
                     {star, AnimationClip::Track::kAngle, {{0, 0}, {0.7f, 180}}}}}};
  face.Add<ParticleSystem>().settings = {.sprites = {Sprite::Load("Sprites/Particle/sparkle")},
                                         .rate = 26,
                                         .loop = true,
                                         .lifetime = 0.5f,
                                         .speed = {0.1f, 0.5f},
                                         .size = {0.2f, 0.4f},
                                         .colors = {kWhite, Rgb(0xffe27a)},
                                         .sizeOverLife = {{0, 1}, {1, 0}},
                                         .worldSpace = true,
                                         .ignoreScale = true};

  auto& lap = walker.Add<CustomSplineAnimate>();
  lap.spline = path;
  // Time grows with the number of knots, which keeps the pace alike on all cards: a frame of 284 x
  // 322 has 18 knots and takes 1.98, one of 860 x 322 has 38 and takes 4.18.
  lap.duration = static_cast<float>(path.knots.size()) * 0.11f;
  // The knots begin beside the upper left corner, and half of them later comes the lower right
  // one, so these two times are opposite corners.
  for (const float time : {0.001f, 0.5f})
    lap.stopPoints.push_back({.time = time, .duration = 0.8f, .animation = twinkle});
}

}  // namespace quillon::kit
