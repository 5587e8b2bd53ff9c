/*
 * Builds the daily reward overlay: a chest that bursts open, rewards that fly out to a row, and
 * buttons to claim or continue. BuildRewardChest creates the hidden root and its DailyReward, then
 * BuildChest and BuildReward fill that component's fields with pictures, waypoints, particles and
 * curves. Nothing here moves the chest or the rewards; the overlay does so with what it was given.
 */
#include "content/Registry.h"
#include "content/kit/Kit.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Animator.h"
#include "progression/chest/DailyReward.h"

namespace quillon {
namespace {

constexpr float kChestSize = 520;
constexpr Color kGold = Rgb(0xffd76a);

// Sets only what the chest's burst and the icons' twinkle have in common. Each caller fills in the
// rest through the returned system.
ParticleSystem& Sparkles(Node& parent) {
  auto& system = parent.Child("Sparkles").Add<ParticleSystem>();
  system.settings.sprites = {Sprite::Load("Sprites/Particle/sparkle"), Sprite::Load("Sprites/Particle/star")};
  system.settings.colors = {kWhite, kGold};
  system.settings.spin = {-120, 120};
  return system;
}

// Pictures are added from back to front: light and ring, the base, the lid over it, then the glow
// over both.
void BuildChest(DailyReward& overlay, Node& chest) {
  overlay.root = chest;
  overlay.boxLight = kit::Picture(chest, "UI/rays").Sized(1000, 1000).Tinted(kGold);
  overlay.boxRing = kit::Picture(chest, "UI/ring").Sized(640, 640).Tinted(kGold);
  kit::Icon(chest, "chest_base", kChestSize);
  overlay.cap = kit::Icon(chest, "chest_lid", kChestSize);
  overlay.maskLight = kit::Picture(chest, "UI/glow").Sized(900, 700).Tinted(Rgb(0xfff6cf));

  overlay.ps = Sparkles(chest);
  ParticleSettings& burst = overlay.ps->settings;
  // Held back until the overlay starts it, so that the burst can be timed to the opening of the
  // lid.
  burst.playOnEnable = false;
  burst.burst = 48;
  burst.spread = 150;
  burst.speed = {700, 1700};
  burst.gravity = 1100;
  burst.drag = 1.6f;
  burst.size = {30, 76};
  burst.lifetime = {0.9f, 1.5f};

  // The box first dips to -0.4, then overshoots to 1.15 and settles at 1, like a crouch before a
  // jump. The lid's curve has no overshoot.
  overlay.boxCurve = {{0, 0}, {0.12f, -0.4f}, {0.55f, 1.15f}, {1, 1}};
  overlay.capCurve = {{0, 0}, {0.3f, 0.6f}, {1, 1}};
}

// Each reward gets three waypoints: passing above, landing in the row, and leaving at a point
// shared by all. The icon gets no place here, as it is moved along them.
void BuildReward(DailyReward& overlay, int index) {
  Node& root = overlay.node();
  // Counted from the middle one: indices 0, 1 and 2 give -320, 0 and 320. The passing points are
  // drawn in to 0.6 of that, so the rewards fan out as they come down.
  const float x = 320 * static_cast<float>(index - 1);
  constexpr float kRowY = -70;
  overlay.midPos[index] = root.Child("Passing").At(0.6f * x, 640);
  overlay.endPos[index] = root.Child("Landing").At(x, kRowY);
  overlay.overPos[index] = root.Child("Leaving").At(0, -560);
  overlay.lights[index] = kit::Picture(root, "UI/rays").Sized(340, 340).Tinted(kGold).At(x, kRowY);
  overlay.icons[index] = kit::Icon(root, "coins_pile", 210);
  overlay.countText[index] = kit::Lettering(root).Font(76).Width(280).Outlined(kit::kInk).At(x, kRowY - 190);

  // A child of the icon, so the twinkle travels with it.
  ParticleSystem& twinkle = Sparkles(overlay.icons[index]->node());
  overlay.iconPs[index] = twinkle.node();
  twinkle.settings.loop = true;
  twinkle.settings.rate = 5;
  twinkle.settings.shape = ParticleSettings::Shape::Disc;
  twinkle.settings.area = {260, 260};
  twinkle.settings.size = {26, 50};
  twinkle.settings.sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}};
}

void BuildRewardChest(Node& root) {
  auto& overlay = root.Stretched().Hidden().Add<DailyReward>();
  overlay.canvasGroup = root.Add<CanvasGroup>();
  // Starts fully transparent but already blocks taps on whatever lies behind.
  overlay.blackMask = kit::Fill(root, {0, 0, 0, 0}).Blocking();
  const auto ribbon = kit::Picture(root, "UI/ribbon").Sized(700, 156).At(0, 790);
  kit::Label(ribbon, "chest_title").Font(66).Width(560).Outlined(kit::Orange).At(0, kit::kFaceRise);
  // Stays at 0 until 0.6, so the ribbon waits before it pops to 1.1 and settles. It is also scaled
  // to 0 below, to keep it out of sight before the clip runs.
  const Curve popIn{{0.6f, 0}, {0.85f, 1.1f}, {1, 1}};
  ribbon.Scaled(0).node().Add<Animator>().clips = {{"PopIn", {{ribbon, AnimationClip::Track::kScale, popIn}}}};

  BuildChest(overlay, root.Child("Chest"));
  for (int i = 0; i < DailyReward::kRewardCount; ++i) BuildReward(overlay, i);
  overlay.sprites = {Sprite::Load("Sprites/Icon/undo"), Sprite::Load("Sprites/Icon/clock"),
                     Sprite::Load("Sprites/Icon/screwdriver"), Sprite::Load("Sprites/Icon/bomb")};
  overlay.curve = {{0, 0}, {0.45f, 0.4f}, {1, 1}};

  const auto claim = kit::Button(root, kit::Green, "reward_double").Sized(600, 160).At(0, -480).WithIcon("video");
  overlay.claimBtn = claim.OnTap(HANDLER(overlay, OnClaimClick));
  const auto leave = kit::Button(root, kit::Orange, "continue").Sized(420, 136).At(0, -670);
  overlay.continueBtn = leave.OnTap(HANDLER(overlay, OnContinueClick));
}

}  // namespace

void RegisterRewardChest(Templates& templates) { templates.Add("Prefabs/DailyReward", BuildRewardChest); }

}  // namespace quillon
