// One scene with everything that the engine can draw. To look at it, set QUILLON_SHOTS to a folder.

#include <cstdlib>

#include "engine/render/OffscreenSurface.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/scene/Canvas.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "support/EngineTest.h"

namespace quillon {
namespace {

constexpr Color kNavy = Rgb(0x14498f), kBrown = Rgb(0x6b3a17), kGold = Rgb(0xffd23c);

Sprite Art(const std::string& path) { return Sprite::Load("Sprites/" + path); }

// The picture goes on a new child of parent, and the reference returned lets callers set the rest
// in place or hang further nodes below it through node().
Image& Picture(Node& parent, const std::string& path, Vec2 at = {}, Vec2 size = {}) {
  auto& image = parent.Child().At(at.x, at.y).Sized(size.x, size.y).Add<Image>();
  image.sprite = Art(path);
  return image;
}

// Leaving out the outline gives navy, while passing {} gives an empty optional: no outline, and
// brown letters in place of the default colour. Callers that write {} as the last argument rely on
// this difference.
Text& Label(Node& parent, const std::string& text, float size, Vec2 at = {}, std::optional<Color> outline = kNavy) {
  auto& label = parent.Child().At(at.x, at.y).Add<Text>();
  label.text = text;
  label.fontSize = size;
  label.outline = outline;
  if (!outline) label.color = kBrown;
  return label;
}

void AddLettering(Node& canvas) {
  Label(canvas, "Wow!", 200, {-240, 840}, kBrown).gradient = CornerColors::Vertical(kWhite, kGold);
  Label(canvas, "Level 24", 72, {290, 890});
  Label(canvas, "第24关 设置", 64, {290, 790});
  Label(canvas, "Twenty units: àéîõü ñ ç ß ¿¡ 螺丝", 20, {0, 710}, {});
  // The same sentence in two scripts, each with a colour tag in the middle. The Chinese one has no
  // spaces, so wrapping cannot depend on finding them.
  const char* texts[] = {"Move <color=#e03030>every screw</color> until all the boards have fallen, and be quick!",
                         "拧下<color=#e03030>所有螺丝</color>，让木板全部掉落，就能过关。"};
  for (int i = 0; i < 2; ++i) {
    // The label is a child of its bubble, so the Stretched insets are measured from the bubble and
    // not from the canvas. The bubbles are centred at x = -260 and 260; at 500 wide they leave a
    // gap of 20.
    Text& text = Label(Picture(canvas, "UI/bubble", {-260 + 520 * i, 590}, {500, 190}).node(), texts[i], 48, {}, {});
    text.node().Stretched(30, 30, 30, 25);
    text.wrap = true;
    text.alignment = i == 0 ? anchor::kCenter : anchor::kTopLeft;
  }
}

void AddImages(Node& canvas) {
  Node& row = canvas.Child().At(0, 400);
  row.Add<LayoutGroup>().spacing = {20, 0};
  // The position is left at zero because the row's LayoutGroup places its children. The gift is
  // repeated with different materials so that their effects can be compared on one picture.
  const auto icon = [&](const char* name, const char* material) -> Image& {
    Image& image = Picture(row, std::string("Icon/") + name, {}, {130, 150});
    image.preserveAspect = true;
    image.material = Material::Load(std::string("Material/") + material);
    return image;
  };
  icon("gift", "Default");
  icon("gift", "Grey");
  // Colour parts of 2 go beyond the usual top of 1, which the other colours here do not.
  icon("gift", "HDR").material->SetColor("_Color", {2, 2, 2, 1});
  icon("gift", "Reveal").material->SetFloat("_Value", 0.55f);
  icon("gift", "Thread").material->SetFloat("_Min", 0.4f);
  icon("coin", "Default").node().SetLocalEuler({0, 55, 20});
  Image& dial = icon("clock", "Default");
  dial.fill = Image::Fill::Clockwise;
  dial.fillAmount = 0.7f;

  // The fill is a child of the back and 12 smaller both ways, which leaves a rim of 6 on each
  // side. fillAmount is set on the inner picture, the one that the outer call returns.
  Picture(Picture(canvas, "UI/bar_back", {0, 280}, {900, 56}).node(), "UI/bar_fill_green", {}, {888, 44}).fillAmount =
      0.6f;
}

void AddControls(Node& canvas) {
  Image& button = Picture(canvas, "UI/button_green", {-310, 150}, {400, 150});
  button.material = Material::Load("Material/FlowLight");
  button.node().Add<Button>();
  button.material->SetFloat("_RunTime", 0.2f);
  Label(button.node(), "Play", 72, {0, 10}, Rgb(0x27761b));
  Picture(canvas, "UI/switch_on", {10, 150});
  Node& field = Picture(canvas, "UI/pill", {320, 150}, {380, 90}).node();
  auto& input = field.Add<InputField>();
  // The label is handed over first, because the next lines reach the text through input.label and
  // then set the value it has to show.
  input.label = Label(field, "", 44, {}, {});
  input.label->node().Stretched(30, 0, 30, 0);
  input.SetValue("Zoë 玩家");

  Node& view = canvas.Child().At(0, -30).Sized(900, 160);
  view.Add<RectClip>();
  Node& strip = view.Child();
  strip.Add<LayoutGroup>();
  // Seven cards of 170 take at least 1190 in a view 900 wide, so the strip overflows and RectClip
  // has something to cut.
  view.Add<ScrollRect>().content = strip;
  for (int i = 1; i <= 7; ++i) {
    Node& card = Picture(strip, "UI/card", {}, {170, 150}).node();
    // Fades from 1.0 on the first card to 0.4 on the seventh. The alpha belongs to a group on the
    // card, so it also covers the number added below it.
    card.Add<CanvasGroup>().alpha = 1.1f - 0.1f * i;
    Label(card, std::to_string(i), 72);
  }
}

// Both boards have the same centre and cross at 8 and 60 degrees, so a hole that cut the wrong
// board would show. Positions are in scene units, a few across, unlike the canvas units elsewhere.
void AddBoards(Node& scene) {
  const struct {
    const char* shape;
    Vec2 at;
    float angle;
    Color color;
  } boards[] = {{"bar", {-2.5f, -3.5f}, 8, Rgb(0xe8604c)}, {"bar", {-2.5f, -3.5f}, 60, Rgb(0x3ab8c8)}};
  int order = 10;
  for (const auto& [shape, at, angle, color] : boards) {
    auto& board = scene.Child().At(at.x, at.y).Turned(angle).Add<SpriteRenderer>();
    board.sprite = Art(std::string("Block/") + shape);
    board.color = color;
    // The order rises before it is used, so the boards get 12 and 14, with a free number between
    // them for rims and mask limits.
    board.sortingOrder = order += 2;
    board.maskInteraction = MaskInteraction::VisibleOutside;
    // The first board, order 12, has holes at both ends; the second has one at an end and one in
    // the middle.
    for (const float x : {-1.6f, order == 12 ? 1.6f : 0.0f}) {
      auto& mask = board.node().Child().At(x, 0).Add<SpriteMask>();
      mask.sprite = Art("Hole/drilled_mask");
      // The limits enclose just this board: 11 to 13 for the first, 13 to 15 for the second. The
      // rim shares the front number, so the first board's rims lie above it but below the second
      // board.
      mask.frontOrder = order + 1;
      mask.backOrder = order - 1;
      auto& rim = mask.node().Add<SpriteRenderer>();
      rim.sprite = Art("Hole/drilled");
      rim.sortingOrder = order + 1;
    }
  }

  auto& iris = scene.Child().At(2.5f, -3.5f).Scaled(0.7f).Add<SpriteMask>();
  iris.sprite = Art("Transition/iris");
  // The boards and rims end at order 15, so a back limit of 90 keeps the iris away from them while
  // it still reaches the picture at 100.
  iris.backOrder = 90;
  auto& seen = scene.Child().At(2.5f, -3.5f).Sized(4, 4).Add<SpriteRenderer>();
  seen.sprite = Art("BgTheme/3");
  seen.sortingOrder = 100;
  seen.maskInteraction = MaskInteraction::VisibleInside;
}

// Lifetimes of 2 and 0.7 seconds outlast the 0.6 that the test runs, so both effects are still in
// the air when the picture is taken.
void AddParticles(Node& canvas) {
  canvas.Child().At(-300, -900).Add<ParticleSystem>().settings = {.sprites = {Art("Particle/confetti")},
                                                                  .burst = 60,
                                                                  .lifetime = 2,
                                                                  .spread = 70,
                                                                  .speed = {400, 1100},
                                                                  .gravity = 600,
                                                                  .drag = 2,
                                                                  .size = {18, 28},
                                                                  .angle = {0, 360},
                                                                  .spin = {-200, 200},
                                                                  .flutter = {1, 2},
                                                                  .colors = {kGold, Rgb(0xff49d3), Rgb(0x2acccc)}};
  Node& comet = canvas.Child().At(50, -880);
  // With worldSpace the sparkles stay where they were released while the node moves on, which
  // draws the tail. At 60 a second, about 36 are out after 0.6 seconds, shrinking from full size
  // to nothing as they age.
  comet.Add<ParticleSystem>().settings = {.sprites = {Art("Particle/sparkle")},
                                          .rate = 60,
                                          .loop = true,
                                          .lifetime = 0.7f,
                                          .speed = {20, 80},
                                          .size = {40, 70},
                                          .colors = {kGold},
                                          .sizeOverLife = {{0, 1}, {1, 0}},
                                          .additive = true,
                                          .worldSpace = true};
  // The move takes as long as the test runs, so the comet ends 400 to the right and 230 above its
  // start.
  tween::Anchored(comet, {450, -650}, 0.6).SetEase(Ease::Linear);
}

void BuildGallery(Node& root) {
  Node& canvas = root.Child();
  canvas.Add<Canvas>().FitToScreen();
  Picture(canvas, "Background/0");
  AddLettering(canvas);
  AddImages(canvas);
  AddControls(canvas);
  // The boards go to the root and not the canvas, since SpriteRenderer nodes here are placed in
  // scene units.
  AddBoards(root);
  AddParticles(canvas);
}

using GalleryTest = EngineTest;

// Both shots show the same moment: the scene runs once and only the screen size changes between
// them, so random particles cannot cause a difference.
TEST_F(GalleryTest, LooksTheSameOnASmallAndOnATallScreen) {
  engine.scene().Build("Gallery", BuildGallery);
  Run(0.6);

  OffscreenSurface surface;
  const auto shoot = [&](glm::ivec2 size) {
    engine.camera().SetScreenSize(size);
    // Saves only when the variable is set. The height in the name keeps the two shots apart, as
    // gallery_960.png and gallery_2400.png.
    if (const char* folder = std::getenv("QUILLON_SHOTS")) {
      surface.SavePng(engine, std::string(folder) + "/gallery_" + std::to_string(size.y) + ".png");
    }
    return surface.Capture(engine);
  };
  const Bitmap small = shoot({540, 960}).Halved();
  // Halving brings both to one width: 540x960 becomes 270x480, and 1080x2400 becomes 270x600 after
  // two steps.
  const Bitmap tall = shoot({1080, 2400}).Halved().Halved();

  // The taller picture has (600 - 480) / 2 = 60 extra rows above and below, so row y of the small
  // one is compared with row y + 60.
  const int margin = (tall.height - small.height) / 2;
  int different = 0;
  int white = 0;
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      // Compares red alone and lets differences up to 64 pass, since edges are smoothed
      // differently at the two sizes.
      different += std::abs(small.At(x, y).r - tall.At(x, y + margin).r) > 64;
      white += small.At(x, y) == Pixel{255, 255, 255, 255};
    }
  }
  // Two blank pictures would agree perfectly; the count of pure white pixels rules that out.
  EXPECT_GT(white, 100) << "the lettering shows";
  // Allows fewer than 100 of the 270 * 480 = 129,600 pixels to differ.
  EXPECT_LT(different, 100);
}

}  // namespace
}  // namespace quillon
