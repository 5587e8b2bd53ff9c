/*
 * Builds small scenes on a headless engine, draws them into a bitmap and compares single pixels
 * with expected colours. A test hangs nodes under the shared canvas, calls Draw, which replaces
 * the stored frame, and then probes that frame with Shows or At, so a change to the scene is seen
 * after the next Draw and not before. Read counters, draw calls, texture bytes and the engine's
 * error count cover what pixels cannot tell: caching, batching, memory use and reporting. Tests
 * that provoke errors on purpose also set expectedErrors.
 */
#include "engine/platform/JsonReader.h"
#include "engine/render/Renderer.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>

#include "engine/render/CollectGraphics.h"
#include "engine/render/GraphicTweens.h"
#include "engine/render/OffscreenSurface.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PicturesAhead.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/scene/Canvas.h"
#include "support/EngineTest.h"

namespace quillon {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

Sprite Filled(int width, int height, Pixel pixel = {255, 255, 255, 255}) {
  return Sprite::FromTexture(Texture::Create(Bitmap(width, height, pixel)));
}

/// Draws at half size, on black. Places are canvas units from the middle.
class RendererTest : public EngineTest {
 protected:
  // The screen size is set and a tick run before the canvas is fitted, so that the fit goes by
  // this screen. The frame is 540 x 960 pixels and the canvas twice that, 1080 x 1920 units, which
  // is where the halving in At comes from.
  RendererTest() {
    platform.SetScreenSize({540, 960});
    Ticks(1);
    canvas.Add<Canvas>().FitToScreen();
  }

  static Image& Box(Node& parent, Vec2 at, Color color, float side = 200) {
    auto& image = parent.Child().At(at.x, at.y).Sized(side, side).Add<Image>();
    image.color = color;
    return image;
  }
  void Draw() { frame = surface.Capture(engine); }
  // Rows of the frame run downwards while canvas y runs upwards, hence the minus. At(100, 600)
  // reads pixel (320, 180). The halves are whole-number divisions, so an odd place is read from
  // the pixel nearer the middle. x must stay below 540, since 540 would give column 540, one past
  // the last.
  Vec3 At(int x, int y) const {
    const Pixel pixel = frame.At(270 + x / 2, 480 - y / 2);
    return Vec3(pixel.r, pixel.g, pixel.b) / 255.0f;
  }
  // The tolerance is a distance over all three channels, about 10 steps of 255 if one channel
  // alone is off. It absorbs rounding and blending, yet tells apart colours 30 steps from each
  // other, as the mask test needs. Alpha is not compared.
  testing::AssertionResult Shows(int x, int y, Vec3 color) const {
    const Vec3 found = At(x, y);
    if (glm::distance(found, color) < 0.04f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "found " << found.r << ' ' << found.g << ' ' << found.b;
  }

  Node& canvas = engine.scene().Child();
  OffscreenSurface surface;
  Bitmap frame;
};

TEST_F(RendererTest, SortsFadesAndClipsForTheEyeAndTheFinger) {
  Node& lifted = canvas.Child();
  // Red spans x from -100 to 100, green 0 to 200 and blue 100 to 300, so each pair of neighbours
  // overlaps. At 50 red wins over the later green through its canvas's sorting order; at 150 blue
  // wins over green by coming later in the tree.
  Box(lifted, {0, 600}, kRed);
  lifted.Add<Canvas>().sortingOrder = 5;
  Box(canvas, {100, 600}, kGreen);
  Box(canvas, {200, 600}, kBlue);

  // The window clips to -50..50 although the box inside reaches 100, so x = 40 shows and x = 60
  // does not. The two group alphas multiply: 0.5 * 0.5 gives white at 0.25 on black.
  Node& window = canvas.Child().Sized(100, 100);
  window.Add<RectClip>();
  window.Add<CanvasGroup>().alpha = 0.5f;
  Image& clipped = Box(window, {0, 0}, kWhite);
  clipped.node().Add<CanvasGroup>().alpha = 0.5f;

  Draw();
  EXPECT_TRUE(Shows(50, 600, kRed));
  EXPECT_TRUE(Shows(150, 600, kBlue));
  EXPECT_TRUE(Shows(40, 0, Vec3(0.25f)));
  EXPECT_TRUE(Shows(60, 0, kBlack));

  // The list is in drawing order: green, blue, the clipped box, then red with its higher order.
  // Covers takes world units, 100 canvas units each, so the clip edge at 50 lies at 0.5, between
  // the two points.
  const PlacedGraphic placed = CollectGraphics(engine).at(2);
  ASSERT_EQ(placed.graphic, &clipped);
  EXPECT_TRUE(placed.Covers({0.4f, 0}));
  EXPECT_FALSE(placed.Covers({0.6f, 0}));
}

TEST_F(RendererTest, SlicesAndFills) {
  Bitmap picture(40, 40, {0, 255, 0, 255});
  std::fill_n(picture.pixels.begin(), 40 * 10, Pixel{255, 0, 0, 255});
  Image& sliced = Box(canvas, {0, 500}, kWhite, 400);
  sliced.sprite = Sprite::FromTexture(Texture::Create(picture));
  // The last border value is the top one, deep enough to hold the ten red rows. Borders keep their
  // size while the middle stretches: at y = 680, 20 units below the top edge, green already shows,
  // whereas a picture stretched whole would be red down to 600.
  sliced.sprite.border = {4, 4, 4, 16};
  // The fill cuts the finished slices from the left: 0.75 of 400 units ends at x = 100, between
  // the probes at 90 and 110.
  sliced.fillAmount = 0.75f;
  Image& dial = Box(canvas, {0, 0}, kBlue);
  dial.fill = Image::Fill::Clockwise;
  // 0.3 of a turn is 108 degrees clockwise from the top. The probe at (90, -10) lies at about 96
  // degrees and is filled; (50, -50) lies at 135 and is not. The run outlasts the tween, so the
  // dial rests at its final value.
  tween::Fill(dial, 0.3f, 0.1);
  Run(0.2);

  Draw();
  EXPECT_TRUE(Shows(0, 696, kRed));
  EXPECT_TRUE(Shows(90, 680, kGreen));
  EXPECT_TRUE(Shows(110, 680, kBlack));
  EXPECT_TRUE(Shows(90, 90, kBlue));
  EXPECT_TRUE(Shows(90, -10, kBlue));
  EXPECT_TRUE(Shows(50, -50, kBlack));
  EXPECT_TRUE(Shows(-50, 50, kBlack));

  // A frame without its middle.
  sliced.fillAmount = 1;
  sliced.fillCenter = false;
  Draw();
  EXPECT_TRUE(Shows(0, 696, kRed));
  EXPECT_TRUE(Shows(0, 500, kBlack));
}

TEST_F(RendererTest, AMaskCutsOnlyItsOwnLayerAndAFullStageTakesFewCalls) {
  const Sprite hole = Sprite::Load("Sprites/UI/circle");
  const auto rowOf = [](int layer) { return 2.0f * layer - 7; };
  // 26 boards over 8 layers put several boards on the same order, each with its own masks. That
  // makes 26 boards and 123 masks, far more graphics than the 60 draw calls allowed below, so the
  // limit holds only if they are drawn in batches.
  for (int i = 0; i < 26; ++i) {
    const int layer = i % 8;
    auto& board = engine.scene().Child().Add<SpriteRenderer>();
    board.sprite = Filled(300, 1800, {static_cast<std::uint8_t>(255 - 30 * layer), 0, 0, 255});
    board.sortingOrder = 24 - 2 * layer;
    board.maskInteraction = MaskInteraction::VisibleOutside;
    // Each layer is drilled in its own row and in all those above, so row n shows layer n + 1.
    for (int row = layer; row < 8; ++row) {
      auto& mask = board.node().Child().At(0, rowOf(row)).Add<SpriteMask>();
      mask.sprite = hole;
      // Board orders are even and two apart, from 24 for layer 0 down to 10 for layer 7, so one
      // above and one below encloses a single layer. A wider range would cut neighbouring layers
      // and reveal the wrong colour in a row.
      mask.frontOrder = *board.sortingOrder + 1;
      mask.backOrder = *board.sortingOrder - 1;
    }
  }

  Draw();
  for (int row = 0; row < 7; ++row) EXPECT_TRUE(Shows(0, 100 * rowOf(row), {(225 - 30 * row) / 255.0f, 0, 0})) << row;
  // In the top row every layer is drilled, so nothing but the background is left.
  EXPECT_TRUE(Shows(0, 700, kBlack));
  EXPECT_TRUE(Shows(55, 755, kRed)) << "the clear corner of a mask cuts nothing";
  EXPECT_LE(surface.renderer().DrawCalls(), 60);
}

TEST_F(RendererTest, MaterialsAreSharedUntilCopied) {
  const auto shaded = [&](float y, const char* path) -> Image& {
    Image& image = Box(canvas, {0, y}, {0.25f, 0, 0, 1});
    image.material = Material::Load(path);
    return image;
  };
  // The copy's colour multiplies the image's: 0.25 * 4 gives full red. The next image loads the
  // same material and must stay at 0.25, which it would not if the copy wrote through to the
  // shared one.
  shaded(750, "Material/HDR").OwnMaterial().SetColor("_Color", {4, 4, 4, 1});
  shaded(500, "Material/HDR");
  // The box spans y from 150 to 350, and a minimum of 0.5 hides its lower half: 270 shows and 230
  // does not.
  shaded(250, "Material/Thread").material->SetFloat("_Min", 0.5f);
  shaded(0, "Material/Reveal").material->SetFloat("_Value", 0.35f);
  shaded(-250, "Material/Grey");
  // The current time is stored as the start of the effect, so the 0.42 seconds run next decide
  // where the light stands: over the middle, while x = 90 is still plain.
  shaded(-500, "Material/FlowLight").material->SetFloat("_RunTime", engine.Time());
  Run(0.42);

  Draw();
  const Vec3 plain(0.25f, 0, 0);
  EXPECT_TRUE(Shows(0, 750, kRed));
  EXPECT_TRUE(Shows(0, 500, plain));
  EXPECT_TRUE(Shows(0, 270, plain));
  EXPECT_TRUE(Shows(0, 230, kBlack));
  EXPECT_GT(At(-90, 0).r, 0.2f);
  EXPECT_TRUE(Shows(50, 0, kBlack));
  EXPECT_TRUE(Shows(0, -250, Vec3(0.18f)));
  EXPECT_GT(At(0, -500).g, 0.4f);
  EXPECT_TRUE(Shows(90, -500, plain));
}

TEST_F(RendererTest, LettersStandOnAnOutlineThatModifiersLeaveAlone) {
  // Recolours every vertex it is handed. Were the outline's vertices among them, the blue probes
  // below would turn green.
  struct Greening : VertexModifier {
    void ModifyMesh(Mesh& vertices) const override {
      for (Vertex& vertex : vertices) vertex.color = kGreen;
    }
  };
  auto& label = canvas.Child().Add<Text>();
  label.text = "I";
  label.fontSize = 200;
  label.outline = kBlue;
  label.node().Add<Greening>();

  Draw();
  EXPECT_TRUE(Shows(0, 66, kGreen));
  EXPECT_TRUE(Shows(0, -66, kGreen));
  EXPECT_TRUE(Shows(0, 82, kBlue));
  EXPECT_TRUE(Shows(0, 98, kBlack));
  // The outline reaches further below the letter than above it: 98 units up is already black, 98
  // down is still blue.
  EXPECT_TRUE(Shows(0, -98, kBlue)) << "the lip";
}

TEST_F(RendererTest, ATextThatCannotFitItsBoxIsDrawnFromItsStartOnlyWithinIt) {
  for (const bool wrap : {false, true}) {
    Node& box = canvas.Child();
    box.Sized(300, 120);
    auto& label = box.Add<Text>();
    label.text = std::string(1000, 'H');
    label.fontSize = 100;
    label.wrap = wrap;
    Draw();
    // The exact shape of the glyphs is left open: one white pixel near the left edge is enough to
    // show that the text begins there. The black probes start at 170, 20 units outside the box's
    // edge at 150.
    bool atItsStart = false;
    for (int y = -56; y <= 56; y += 2) {
      for (int x = -150; x <= -110; x += 2) atItsStart |= Shows(x, y, kWhite);
      for (int x = 170; x < 540; x += 10) {
        ASSERT_TRUE(Shows(x, y, kBlack)) << x << ' ' << y << ' ' << wrap;
        ASSERT_TRUE(Shows(-x, y, kBlack)) << -x << ' ' << y << ' ' << wrap;
      }
    }
    EXPECT_TRUE(atItsStart) << wrap;
    for (const int y : {-200, -100, 100, 200}) EXPECT_TRUE(Shows(0, y, kBlack)) << y << ' ' << wrap;
    // Hidden so that this pass's text cannot show up in the frame of the next.
    box.SetActive(false);
  }
}

TEST_F(RendererTest, FinePatternsBlendWhenScaledDown) {
  Bitmap stripes(400, 400, {0, 0, 0, 255});
  // The width is even, so every second pixel gives upright stripes one pixel wide. At 146 units
  // the picture covers 73 frame pixels, more than five texels each. Sampling single texels would
  // give black or white; an average gives 0.5.
  for (std::size_t i = 0; i < stripes.pixels.size(); i += 2) stripes.pixels[i] = {255, 255, 255, 255};
  Box(canvas, {0, 0}, kWhite, 146).sprite = Sprite::FromTexture(Texture::Create(stripes));
  Draw();
  for (int x = -60; x < 60; x += 2) ASSERT_TRUE(Shows(x, 0, Vec3(0.5f)));
}

TEST_F(RendererTest, PicturesThatComeAndGoLeaveMemoryFlatAndTheRestIntact) {
  Box(canvas, {0, 600}, kWhite).sprite = Filled(8, 8, {0, 0, 255, 255});
  Image& passing = Box(canvas, {0, 0}, kWhite, 1000);
  // Each round drops the previous picture. At four bytes a pixel, all 120 together would take
  // about 166 MB, against a limit of 6 MiB. The small blue picture is probed every round because
  // reusing freed space must not overwrite it. The red value 2 * i peaks at 238 and so fits its
  // byte.
  for (std::uint8_t i = 0; i < 120; ++i) {
    const int side = i % 10 == 0 ? 800 : 560;  // With a page of its own, or on the atlas.
    passing.sprite = Filled(side, side, {static_cast<std::uint8_t>(2 * i), 255, 0, 255});
    Draw();
    ASSERT_TRUE(Shows(0, 0, {2 * i / 255.0f, 1, 0}));
    ASSERT_TRUE(Shows(0, 600, kBlue));
    ASSERT_LT(surface.renderer().TextureBytes(), 6u << 20);
  }
}

TEST_F(RendererTest, PixelsAreMadeOnlyWhenSeenAndBadAssetsAreNamed) {
  Image& broken = Box(canvas, {5000, 0}, kWhite);
  // The size is given beside the texture, so layout and culling need no pixels. Decoding fails
  // only once the picture is in view, and the second Draw after the move must not report it again.
  broken.sprite = {Texture::Deferred([] { return Bitmap::FromPng("junk"); }), {10, 10}};
  Box(canvas, {0, 600}, kRed);
  Draw();
  EXPECT_EQ(engine.ErrorCount(), 0);

  broken.node().At(0, 0);
  Draw();
  Draw();
  EXPECT_EQ(engine.ErrorCount(), 1) << "a picture that cannot be read is named once";
  EXPECT_TRUE(Shows(0, 600, kRed));
  EXPECT_EQ(Sprite::Load("Sprites/none"), Sprite::Blank());
  EXPECT_EQ(Sprite::Load("Sprites/none"), Sprite::Blank());
  EXPECT_EQ(engine.ErrorCount(), 2) << "a picture with no entry is named once";
  EXPECT_THAT(engine.LastError(), testing::HasSubstr("Sprites/none.png"));
  expectedErrors = 2;
}

TEST_F(RendererTest, AnIndexEntryThatCannotBeAPictureIsNamedAndTheOneBeforeItStands) {
  // Loaded before the index is read, to have the size that the refused entry must leave in place.
  const Sprite shipped = Sprite::Load("Sprites/Hole/hole");
  const std::string entries = R"({"Sprites/Hole/hole": {"w": 1e308, "h": 76}, "Sprites/New": {"w": 8, "h": 4},
                                   "Sprites/Bordered": {"w": 8, "h": 4, "border": [5, 0, 5, 0]}})";
  // One entry of three is accepted. The hole's width is out of range, and the borders of 5 and 5
  // do not fit a width of 8. The last error is the hole's although the other bad entry follows it
  // in the text, so this expectation depends on the order in which keys are visited.
  EXPECT_EQ(Sprite::ReadIndex(entries, "Index/zz.json"), 1u);
  EXPECT_EQ(engine.ErrorCount(), 2);
  EXPECT_EQ(engine.LastError(), "Index/zz.json: Sprites/Hole/hole.w is 1e+308, not 0 to 8192");
  EXPECT_EQ(Sprite::Load("Sprites/Hole/hole").size, shipped.size);
  EXPECT_EQ(Sprite::Load("Sprites/New").size, Vec2(8, 4));
  EXPECT_EQ(Sprite::Load("Sprites/Bordered"), Sprite::Blank());
  // Text that is no object at all throws, unlike a bad entry, which is reported and skipped.
  EXPECT_THAT([] { Sprite::ReadIndex("[]", "Index/zz.json"); },
              testing::ThrowsMessage<JsonError>(testing::StrEq("Index/zz.json: the text is not an object")));
  expectedErrors = 2;
}

TEST_F(RendererTest, EachPictureIsReadFromItsFileOnceHoweverItGrowsOrTurns) {
  // Atomic, so that the count holds even if a reader runs on another thread.
  std::atomic<int> reads = 0;
  // Large enough for pages of their own, with a clear rim as most large pictures have.
  const auto picture = [&](Pixel pixel) {
    return Sprite{Texture::FromFile([&reads, pixel] {
                    ++reads;
                    Bitmap bitmap(800, 800);
                    for (int y = 1; y < 799; ++y) std::fill_n(&bitmap.At(1, y), 798, pixel);
                    return bitmap;
                  }),
                  {800, 800}};
  };
  // Drawn first at their full size, and so each on a page of its own.
  Image& red = Box(canvas, {-300, 0}, kWhite, 1000);
  red.sprite = picture({255, 0, 0, 255});
  Image& green = Box(canvas, {300, 0}, kWhite, 1000);
  green.sprite = picture({0, 255, 0, 255});
  Image& broken = Box(canvas, {0, 600}, kWhite);
  broken.sprite = {Texture::FromFile([] { return Bitmap::FromPng("junk"); }), {10, 10}};
  Draw();
  EXPECT_EQ(reads, 2);
  expectedErrors = 1;  // The picture that cannot be read costs only its own graphic.
  EXPECT_TRUE(Shows(-300, 0, kRed));
  EXPECT_TRUE(Shows(300, 0, kGreen));
  broken.node().SetActive(false);

  // The sizes shrink to a twentieth and return to full, so a picture dropped or moved on the way
  // down would need its pixels again at the end. The probes sit at the centres, which scaling and
  // turning leave in place.
  for (const float scale : {0.5f, 0.2f, 0.05f, 1.0f}) {
    red.node().Scaled(scale).Turned(scale * 30);
    green.node().Scaled(scale);
    Draw();
    EXPECT_TRUE(Shows(-300, 0, kRed)) << scale;
    EXPECT_TRUE(Shows(300, 0, kGreen)) << scale;
  }
  EXPECT_EQ(reads, 2);
}

/// Counts the reads of pictures of 800 x 800 in one colour, large enough for pages of their own.
class PictureFiles {
 public:
  // The reader keeps a pointer to this object, which must therefore outlive any read of its
  // sprites. The atomic member also rules out copying or moving it.
  Sprite Picture(Pixel pixel) {
    return {Texture::FromFile([this, pixel] {
              ++reads;
              return Bitmap(800, 800, pixel);
            }),
            {800, 800}};
  }
  std::atomic<int> reads = 0;
};

TEST_F(RendererTest, PicturesListedAheadAreReadInTheFirstFrameAndKept) {
  PictureFiles files;
  const Sprite red = files.Picture({255, 0, 0, 255}), green = files.Picture({0, 255, 0, 255});
  // No image shows these sprites yet, so the two reads after the first frame come from this list
  // alone.
  canvas.Child().Add<PicturesAhead>().sprites = {red, green};
  Ticks(1);
  surface.Draw(engine);
  EXPECT_EQ(files.reads, 2);

  // More idle pictures than are kept do not push them out.
  for (int big = 0; big < 4; ++big) {
    Image& idle = Box(canvas, {0, 0}, kWhite, 1000);
    // At four bytes a pixel each of these takes 16 MiB, 64 MiB in all. They are made in memory and
    // so do not touch the read count.
    idle.sprite = Filled(2048, 2048);
    surface.Draw(engine);
    idle.node().SetActive(false);
  }
  // Shown at their full size, on a screen at half size, they need nothing more.
  for (const auto& [sprite, color] : {std::pair(red, kRed), std::pair(green, kGreen)}) {
    Image& shown = Box(canvas, {0, 0}, kWhite, 1600);
    shown.sprite = sprite;
    Draw();
    EXPECT_TRUE(Shows(0, 0, color));
    shown.node().SetActive(false);
  }
  EXPECT_EQ(files.reads, 2);
}

TEST_F(RendererTest, APictureIsReadWhenItFirstShowsNotWhileItIsFlattenedOrSeeThrough) {
  // Uses up the scene's first frame, which reads pictures at scale zero ahead of time and would
  // spoil the count of 0 below.
  surface.Draw(engine);
  // Pictures out of use beyond what is kept: a picture read but not drawn would be dropped, and read again.
  for (int big = 0; big < 4; ++big) {
    Image& idle = Box(canvas, {0, 0}, kWhite, 1000);
    idle.sprite = Filled(2048, 2048);
    surface.Draw(engine);
    idle.node().SetActive(false);
  }
  PictureFiles files;
  Image& growing = Box(canvas, {-300, 0}, kWhite, 400);
  growing.sprite = files.Picture({255, 0, 0, 255});
  growing.node().Scaled(0);
  Image& fading = Box(canvas, {300, 0}, {1, 1, 1, 0}, 400);
  fading.sprite = files.Picture({0, 255, 0, 255});
  for (int frame = 0; frame < 3; ++frame) surface.Draw(engine);
  EXPECT_EQ(files.reads, 0);

  growing.node().Scaled(1);
  fading.color = kWhite;
  Draw();
  EXPECT_EQ(files.reads, 2);
  EXPECT_TRUE(Shows(-300, 0, kRed));
  EXPECT_TRUE(Shows(300, 0, kGreen));
}

TEST_F(RendererTest, TheFirstFrameOfASceneReadsThePicturesThatWillGrowIntoView) {
  PictureFiles files;
  Image& growing = Box(canvas, {0, 0}, kWhite, 400);
  growing.sprite = files.Picture({255, 0, 0, 255});
  growing.node().Scaled(0);
  // Far above the visible canvas, which ends at y = 960, so even the first frame leaves this
  // picture unread.
  Box(canvas, {0, 5000}, kWhite).sprite = files.Picture({0, 255, 0, 255});
  surface.Draw(engine);
  EXPECT_EQ(files.reads, 1) << "out of view, the other waits until it comes";
  growing.node().Scaled(1);
  Draw();
  EXPECT_EQ(files.reads, 1);
  EXPECT_TRUE(Shows(0, 0, kRed));
}

TEST_F(RendererTest, ParticlesFlyTrailAndEnd) {
  const auto emitter = [&](Vec2 at, const ParticleSettings& settings) -> Node& {
    return canvas.Build("", [&](Node& node) { node.At(at.x, at.y).Add<ParticleSystem>().settings = settings; });
  };
  // One particle with no spread, so its place can be computed. After the two runs of 0.25 seconds
  // it is at x = 400 * 0.5 = 200 and y = -800 * 0.5 * 0.5 / 2 = -100.
  const Ref<Node> shot = emitter({0, 0}, {.burst = 1,
                                          .direction = {1, 0, 0},
                                          .spread = 0,
                                          .speed = 400,
                                          .gravity = 800,
                                          .size = 30,
                                          .colors = {kRed},
                                          .ending = ParticleSettings::Ending::Destroy});
  Node& comet = emitter(
      {-300, 600},
      {.rate = 30, .loop = true, .size = 30, .worldSpace = true, .ending = ParticleSettings::Ending::Deactivate});
  Run(0.25);
  // With worldSpace set, particles stay where they were emitted, so after the move white must show
  // both at the old place and at the new one.
  comet.At(300, 600);
  Run(0.25);

  Draw();
  EXPECT_TRUE(Shows(200, -100, kRed));
  EXPECT_TRUE(Shows(-300, 600, kWhite));
  EXPECT_TRUE(Shows(300, 600, kWhite));
  EXPECT_TRUE(surface.Capture(engine).pixels == frame.pixels) << "drawing changes nothing";

  Run(1);
  // The reference turns false once the node is destroyed, which the ending does after the last
  // particle is gone.
  EXPECT_FALSE(shot);
  // A looping emitter does not end by itself. After Stop the particles already out live on: the
  // node is still active 0.9 seconds later and inactive after 1.2.
  comet.Get<ParticleSystem>()->Stop();
  Run(0.9);
  EXPECT_TRUE(comet.IsActive());
  Run(0.3);
  EXPECT_FALSE(comet.IsActive());
  comet.SetActive(true);
  EXPECT_TRUE(comet.Get<ParticleSystem>()->IsPlaying());
}

}  // namespace
}  // namespace quillon
