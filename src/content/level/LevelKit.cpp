/*
 * Puts together the ornaments of a won level: the layered title, a laurel branch and a confetti
 * shot. The title is three equal rows of letters on one spot, a shadow, a rim and a face, which
 * differ in colour, outline and offset. They are answered together so that one text can be played
 * on all three.
 */
#include "content/level/LevelKit.h"

#include "engine/render/ParticleSystem.h"
#include "screens/level/TextAnimatorManager.h"

namespace quillon::kit {
namespace {

// Each layer gets this many labels in advance, so a title holds 72 of them.
constexpr int kTitleLetters = 24;

TextAnimatorManager& TitleLayer(Node& title, float fontSize, float width, Color color, float outlineWidth) {
  auto& layer = title.Child("Layer").Add<TextAnimatorManager>();
  layer.myColor = color;
  layer.myItemsLayer = order::kPopups;
  // Letters overshoot to 1.45 of their size, dip to 0.92 and settle at 1.
  layer.myCurve_Scale = {{0, 0}, {0.45f, 1.45f}, {0.75f, 0.92f}, {1, 1}};
  layer.myCurve_Fade = {{0, 0}, {0.3f, 1}, {1, 1}};
  layer.myContent = layer.node().Child("Letters").Sized(width, 0).Hidden();
  for (int i = 0; i < kTitleLetters; ++i) {
    const LabelPiece letter = Lettering(*layer.myContent).Font(fontSize).Sized(0, 0);
    if (outlineWidth > 0) letter->outline = color;
    letter->outlineWidth = outlineWidth;
    layer.myItemsSon.push_back(letter);
  }
  return layer;
}

}  // namespace

LetterTitle TitleLetters(Node& parent, float fontSize, float width, Color outline) {
  // Darker and wider than the rim, and 0.06 of the font size lower: 7.2 units at size 120.
  auto& shadow = TitleLayer(parent, fontSize, width, {Vec3(outline) * 0.45f, 1}, 0.11f);
  shadow.node().At(0, -0.06f * fontSize);
  auto& rim = TitleLayer(parent, fontSize, width, outline, 0.09f);
  auto& face = TitleLayer(parent, fontSize, width, kWhite, 0);
  face.myGradient_isActive = true;
  face.myGradient = CornerColors::Vertical(kWhite, Rgb(0xffd23f));
  return {{shadow, rim, face}};
}

Node& Laurel(Node& parent, float side) {
  Node& root = parent.Child("Laurel");
  // The pivot lies near the picture's lower right corner, so mirroring turns the branch about its
  // foot. Side -1 keeps the picture as drawn, side 1 flips it.
  Picture(root, kLaurelPicture).Pivoted({0.92f, 0.04f}).node().SetLocalScale({-side, 1, 1});
  return root;
}

Node& ConfettiCannon(Node& parent, float tilt, float delay) {
  auto& cannon = parent.Child("ConfettiCannon").Turned(tilt).Add<ParticleSystem>();
  // Pieces stay opaque for the first 80% of their life: one that lives 2.5 seconds starts to fade
  // after 2.
  cannon.settings = {
      .sprites = {Sprite::Load("Sprites/Particle/confetti")},
      .burst = 70,
      .delay = delay,
      .lifetime = {2, 2.8f},
      .spread = 42,
      .speed = {1500, 4400},
      .gravity = 950,
      .drag = 2.6f,
      .size = {20, 34},
      .angle = {0, 360},
      .spin = {-260, 260},
      .flutter = {0.8f, 2.2f},
      .colors = {Rgb(0xff5d52), Rgb(0xffcb47), Rgb(0x7fdc4a), Rgb(0x4cc0ff), Rgb(0xb97dff), Rgb(0xff8fc7), kWhite},
      .alphaOverLife = {{0.8f, 1}, {1, 0}}};
  return cannon.node();
}

}  // namespace quillon::kit
