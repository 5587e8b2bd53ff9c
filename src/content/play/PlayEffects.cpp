// The effects of the play scenes. Those on the panel are measured in world units, those on a canvas in its units.

#include "content/Registry.h"
#include "content/kit/Kit.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Animator.h"
#include "play/panel/DifficultyBanner.h"

namespace quillon {
namespace {

using Shape = ParticleSettings::Shape;
using Ending = ParticleSettings::Ending;
using Track = AnimationClip::Track;

/// In front of the boards and screws; and in front of everything that a bomb lights up.
constexpr int kOverStage = 70, kOverFlash = 160;
// The shower and both cannons of the confetti draw their paper from this one list.
const std::vector<Color> kCandy = {Rgb(0xff5a4d), Rgb(0xffd43b), Rgb(0x5fd04a), Rgb(0x3fb4ff), Rgb(0xb56bff), kWhite};

// Adds one particle system to the node and fills it from the settings, with a single picture.
// Effects on the panel pass a sorting order; those on a canvas leave it empty.
ParticleSystem& Emitter(Node& node, const std::string& picture, ParticleSettings settings,
                        std::optional<int> order = {}) {
  auto& system = node.Add<ParticleSystem>();
  system.settings = std::move(settings);
  // This comes after the settings are moved in, so it replaces whatever sprites they held. A
  // caller names its picture in the argument and leaves the sprites out of its settings.
  system.settings.sprites = {Sprite::Load("Sprites/" + picture)};
  system.sortingOrder = order;
  return system;
}

// Three systems on three nodes: the red badge on the root, a cross over it and a ring of chips
// behind. None of them plays on enable, so one instance can be kept and started again for each
// refused move.
void BuildRefusal(Node& root) {
  // A burst of one makes the sign a single particle, so its pop comes from the size curve: it
  // starts at 0.3, overshoots to 1.15 and settles at 1.
  ParticleSettings sign{.burst = 1,
                        .duration = 0.1f,
                        .lifetime = 0.6f,
                        .size = 0.95f,
                        .sizeOverLife = {{0, 0.3f}, {0.2f, 1.15f}, {0.35f, 1}},
                        .playOnEnable = false};
  Emitter(root, "UI/badge_red", sign, kOverStage + 1);
  // Emitter takes its settings by value, so the badge keeps 0.95 while the cross gets 0.52.
  // Everything else is shared, which keeps the two popping in step.
  sign.size = 0.52f;
  Emitter(root.Child("Cross"), "Icon/close", sign, kOverStage + 2);
  Emitter(root.Child("Chips"), "Particle/sawdust",
          {.burst = 12,
           .duration = 0.1f,
           .lifetime = {0.3f, 0.5f},
           .shape = Shape::Ring,
           .area = {0.5f, 0.5f},
           .speed = {1.5f, 3.5f},
           .drag = 4,
           .size = {0.12f, 0.22f},
           .angle = {0, 360},
           .colors = {Rgb(0xffe9b8)},
           .playOnEnable = false},
          kOverStage);
}

// A single puff that starts on a ring and drifts outwards while it grows and fades. It ends with
// Destroy, so every use needs a fresh instance, unlike the refusal sign.
void BuildDust(Node& root) {
  Emitter(root, "Particle/smoke",
          {.burst = 10,
           .duration = 0.1f,
           .lifetime = {0.5f, 0.8f},
           .shape = Shape::Ring,
           .area = {0.3f, 0.3f},
           .speed = {1, 2.4f},
           .drag = 3.5f,
           .size = {0.6f, 0.95f},
           .angle = {0, 360},
           .spin = {-60, 60},
           .colors = {kWhite, Rgb(0xfff0d2)},
           .sizeOverLife = {{0, 0.5f}, {1, 1.3f}},
           .alphaOverLife = {{0.3f, 0.95f}, {1, 0}},
           .ending = Ending::Destroy},
          kOverStage);
}

/// Streaks and arrows that rush back across the panel, like a tape being rewound.
void BuildUndoSweep(Node& root) {
  // The streaks and the arrows share this base, so both rush left through the same tall box at the
  // same speeds. With no spread they all fly parallel. The alpha curve starts and ends at 0, so
  // nothing pops in or out in the middle of the panel.
  const ParticleSettings rush{.rate = 46,
                              .duration = 1,
                              .lifetime = {0.35f, 0.55f},
                              .shape = Shape::Box,
                              .area = {4, 11.5f},
                              .direction = {-1, 0, 0},
                              .spread = 0,
                              .speed = {11, 17},
                              .size = {1.6f, 3},
                              .angle = 180,
                              .colors = {kWhite, Rgb(0xbfe9ff)},
                              .alphaOverLife = {{0, 0}, {0.25f, 0.85f}, {1, 0}},
                              .ending = Ending::Destroy};
  Emitter(root, "Particle/streak", rush, kOverStage);
  // A copy, because the base is const and already used for the streaks. The arrows are fewer and
  // smaller, and need no turn since their picture already points left.
  ParticleSettings arrows = rush;
  arrows.rate = 14;
  arrows.size = {0.5f, 0.9f};
  arrows.angle = 0;
  // The copy brings Destroy along with it. Only the root's system should end the effect, so the
  // child is set to stay.
  arrows.ending = Ending::Stay;
  Emitter(root.Child("Arrows"), "Icon/arrow_left", arrows, kOverStage);
}

// A flash made of canvas pictures instead of particles, driven by one animation clip.
void BuildBombLight(Node& root) {
  // The canvas is shrunk to a hundredth so that its units fit the world: the glow of 900 becomes 9
  // world units wide.
  Node& art = root.Child("Light").Scaled(0.01f);
  art.Add<Canvas>().sortingOrder = kOverFlash;
  Node& glow = kit::Picture(art, "UI/glow").Sized(900, 900).Tinted(Rgb(0xffb52e));
  Node& rays = kit::Picture(art, "UI/rays").Sized(760, 760).Tinted(Rgb(0xfff3b0));
  Node& bomb = kit::Icon(art, "bomb", 190);
  // The three tracks overlap. The glow opens from 0 to 0.2, the rays follow from 0.08 to 0.28, and
  // the bomb swells to 1.4 at 0.16 and then collapses to nothing at 0.2, just when the glow is
  // full and hides its going.
  root.Add<Animator>().clips = {{"Flash",
                                 {{glow, Track::kScale, {{0, 0.2f}, {0.2f, 1}}},
                                  {rays, Track::kScale, {{0.08f, 0}, {0.28f, 1.2f}}},
                                  {bomb, Track::kScale, {{0, 0.7f}, {0.16f, 1.4f}, {0.2f, 0}}}}}};
}

/// The panel gives it the board's picture to start from, and the splinters the board's colour.
void BuildBombBlast(Node& root) {
  // The root's system carries Destroy for the whole blast. Its shortest splinter lives 1.2, longer
  // than the longest smoke (1.1) or spark (0.7), so the children have burnt out before it
  // finishes. Keep that order when changing lifetimes. The colours are only white and greys, which
  // vary the shade without adding a hue.
  Emitter(root, "Particle/splinter",
          {.burst = 70,
           .duration = 0.1f,
           .lifetime = {1.2f, 2.3f},
           .shape = Shape::Sprite,
           .speed = {1.5f, 9},
           .gravity = 16,
           .drag = 0.8f,
           .size = {0.14f, 0.34f},
           .angle = {0, 360},
           .spin = {-540, 540},
           .colors = {kWhite, Rgb(0xd8d8d8), Rgb(0xb0b0b0)},
           .alphaOverLife = {{0.85f, 1}, {1, 0}},
           .ending = Ending::Destroy},
          kOverStage + 2);
  // The negative gravity sends the smoke the opposite way to the splinters. It has the lowest
  // order of the three, so sparks and splinters stay visible in front of it.
  Emitter(root.Child("Smoke"), "Particle/smoke",
          {.burst = 20,
           .duration = 0.1f,
           .lifetime = {0.6f, 1.1f},
           .shape = Shape::Sprite,
           .speed = {0.3f, 1.6f},
           .gravity = -1.2f,
           .drag = 2,
           .size = {1, 1.7f},
           .angle = {0, 360},
           .spin = {-50, 50},
           .colors = {Rgb(0xffd98a), Rgb(0xff9d45), kWhite},
           .endTint = Rgb(0x8d8478),
           .sizeOverLife = {{0, 0.5f}, {1, 1.3f}},
           .alphaOverLife = {{0.2f, 0.9f}, {1, 0}}},
          kOverStage);
  Emitter(root.Child("Sparks"), "Particle/sparkle",
          {.burst = 24,
           .duration = 0.1f,
           .lifetime = {0.3f, 0.7f},
           .shape = Shape::Sprite,
           .speed = {4, 11},
           .drag = 3,
           .size = {0.3f, 0.6f},
           .colors = {Rgb(0xffe066), kWhite}},
          kOverStage + 1);
}

// Sizes and speeds are in canvas units here, and no sorting order is given. It neither plays on
// enable nor destroys itself, so the coin counter can keep one and replay it.
void BuildCoinSparkle(Node& root) {
  Emitter(root, "Particle/sparkle",
          {.burst = 8,
           .duration = 0.1f,
           .lifetime = {0.3f, 0.55f},
           .shape = Shape::Ring,
           .area = {60, 60},
           .speed = {120, 280},
           .drag = 3,
           .size = {26, 48},
           .colors = {Rgb(0xffe066), kWhite},
           .playOnEnable = false});
}

// Makes the coins ahead of time, all hidden and at the same spot, so whoever uses the pile has to
// place and show the ones it needs. Six is the most it can show at once.
void BuildCoinPile(Node& root) {
  constexpr int kMostDrilledHoles = 6;
  for (int i = 0; i < kMostDrilledHoles; ++i) kit::Icon(root, "coin", 92).Hidden();
}

/// A cannon in each lower corner, and a shower from the top.
void BuildConfetti(Node& root) {
  // Settings for the shower first; the cannons reuse them below with a few fields changed.
  ParticleSettings paper{.rate = 50,
                         .duration = 1,
                         .delay = 0.3f,
                         .lifetime = {2, 2.6f},
                         .shape = Shape::Box,
                         .area = {1400, 40},
                         .direction = {0, -1, 0},
                         .spread = 60,
                         .speed = {100, 500},
                         .gravity = 900,
                         .drag = 1.5f,
                         .size = {20, 34},
                         .angle = {0, 360},
                         .spin = {-240, 240},
                         .flutter = {0.6f, 2},
                         .colors = kCandy,
                         .alphaOverLife = {{0.8f, 1}, {1, 0}}};
  // Built hidden with a canvas of its own, so it can wait in a scene and be shown when the stage
  // is won.
  root.Stretched().Hidden().Add<Canvas>().sortingOrder = kOverFlash;
  // This system is given neither a burst nor a rate. It is on the root for its ending, which
  // deactivates the effect instead of destroying it, so that it can be shown again.
  Emitter(root, "Particle/confetti", {.duration = 0.1f, .ending = Ending::Deactivate});
  Emitter(root.Child("Shower").Anchored(anchor::kTop).At(0, 40), "Particle/confetti", paper);
  // From here the same settings serve the cannons: one burst from a point with no delay, in place
  // of a stream from a wide box. The shower already has its own copy and does not change.
  paper.burst = 80;
  paper.rate = paper.delay = 0;
  paper.shape = Shape::Point;
  paper.spread = 42;
  paper.speed = {1100, 3300};
  for (const float side : {-1.0f, 1.0f}) {
    // The sideways part is opposite to the side, so both cannons fire up and inwards: at x = -560
    // the direction is (0.42, 1), at x = 560 it is (-0.42, 1).
    paper.direction = {-0.42f * side, 1, 0};
    Emitter(root.Child("Cannon").At(560 * side, -760), "Particle/confetti", paper);
  }
}

// A looping drift of sparkles in one colour, shared by both banner looks. It returns the node
// rather than the system, as the banner's fields expect.
Node& Embers(Node& parent, Color color) {
  return Emitter(parent.Child("Embers"), "Particle/sparkle",
                 {.rate = 30,
                  .loop = true,
                  .lifetime = {0.6f, 1.2f},
                  .shape = Shape::Box,
                  .area = {1000, 360},
                  .spread = 40,
                  .speed = {60, 220},
                  .size = {20, 46},
                  .colors = {color}})
      .node();
}

// Fills the banner's s_ fields. All parts hang under one node, so the whole look can be switched
// with s_root.
void AddDifficultLook(DifficultyBanner& banner) {
  Node& root = banner.node().Child("Difficult");
  banner.s_root = root;
  banner.s_banner = kit::Picture(root, "UI/button_purple").Sized(1600, 250);
  banner.s_Ps = Embers(root, Rgb(0xffd76a));
  banner.s_Left = kit::Icon(root, "flame", 150).At(-440, 14);
  banner.s_Right = kit::Icon(root, "flame", 150).At(440, 14);
  banner.s_ArrowRoot = root.Child("Arrows").At(0, 210);
  // The picture points down, so a half turn makes the three arrows point up.
  for (const float x : {-130.0f, 0.0f, 130.0f}) kit::Icon(*banner.s_ArrowRoot, "arrow_down", 110).At(x, 0).Turned(180);
  banner.s_Text = kit::Label(root, "banner_difficult").Font(96).Width(700).Outlined(kit::Purple).At(0, kit::kFaceRise);
}

// Fills the h_ fields and the tapes, again under one root. This root is stretched, because its
// fill and band reach across the whole screen.
void AddHardLook(DifficultyBanner& banner) {
  Node& root = banner.node().Child("Hard").Stretched();
  banner.h_root = root;
  banner.h_redMask = kit::Fill(root, kWhite);
  // A width of 0 between the left and right anchors means as wide as the parent, so only the
  // height of 760 is fixed. The tapes below use the same trick.
  Node& band = root.Child("Band").Sized(0, 760).Anchored(anchor::kLeft, anchor::kRight).At(0, 60);
  banner.h_banner = band.Add<CanvasGroup>();
  kit::Fill(band, Rgb(0x3a0d0c, 0.9f));
  // Only the edge's height is used; the row always runs from 0 to 1 across the band. Being
  // children of the band, both tapes fade with its canvas group.
  const auto tape = [&](Vec2 edge) -> Node& {
    Node& row = band.Child("Tape").Sized(0, 90).Anchored({0, edge.y}, {1, edge.y});
    kit::Fill(row, Rgb(0xffc928));
    return row;
  };
  banner.top = tape(anchor::kTop);
  banner.bottom = tape(anchor::kBottom);
  banner.warningTemplate = kit::Lettering(root).Font(56).Ink(Rgb(0x3a0d0c)).Hidden();
  banner.h_ps = Embers(root, Rgb(0xff7a3d));
  banner.skull = kit::Icon(root, "skull", 300);
  banner.h_textBg = kit::Picture(root, "UI/button_red").Sized(820, 200);
  kit::Label(banner.h_textBg->node(), "banner_hard").Font(96).Width(720).Outlined(kit::Red).At(0, kit::kFaceRise);
}

// Both looks are built into one banner. The mask is added before them so that it lies behind, and
// it blocks taps on the scene while the banner is up. The group starts at alpha 0, so showing the
// node alone reveals nothing until it is faded in.
void BuildDifficultyBanner(Node& root) {
  auto& banner = root.Stretched().Hidden().Add<DifficultyBanner>();
  banner.cg = root.Add<CanvasGroup>();
  banner.cg->alpha = 0;
  banner.mask = kit::Fill(root, kBlack).Blocking();
  AddDifficultLook(banner);
  AddHardLook(banner);
}

}  // namespace

// The strings are lookup keys and must match the callers letter for letter. The play scene, for
// one, instantiates Refusal, CoinSparkle and Confetti by these names.
void RegisterPlayEffects(Templates& templates) {
  templates.Add("Prefabs/Game/Refusal", BuildRefusal);
  templates.Add("Prefabs/Game/Dust", BuildDust);
  templates.Add("Prefabs/Game/UndoSweep", BuildUndoSweep);
  templates.Add("Prefabs/Game/BombLight", BuildBombLight);
  templates.Add("Prefabs/Game/BombBlast", BuildBombBlast);
  templates.Add("Prefabs/Game/CoinSparkle", BuildCoinSparkle);
  templates.Add("Prefabs/Game/Confetti", BuildConfetti);
  templates.Add("Prefabs/Game/DifficultyBanner", BuildDifficultyBanner);
  templates.Add("Prefabs/Dialy/Coins", BuildCoinPile);
}

}  // namespace quillon
