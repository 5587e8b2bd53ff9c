/*
 * Builds the reward cell and the burst that goes with it, and registers both as templates. A cell
 * is always built at one base size with its parts hidden, and its icons wait in a table ordered by
 * slot. `RewardCell` builds the same cell directly under a parent, scales it and fills it by
 * `Init` when a kind is given. Cell and burst are tied by a template path, not by a pointer.
 */
#include "content/Registry.h"
#include "content/level/LevelKit.h"
#include "engine/render/ParticleSystem.h"
#include "progression/rewards/BoosterItem.h"

namespace quillon {
namespace {

constexpr float kIconSize = 160;
/// A flying cell passes over the popups and the flying coins.
constexpr int kFlightOrder = 110;
// Used both for the cell's `boosterPs` and for the registration, so the two can't drift apart.
constexpr const char* kBurstTemplate = "Prefabs/Popup/Item/BoosterBurst";

// The answer is indexed by `BoosterItem::SlotOf`, not by the order of the rows here.
std::vector<Sprite> IconsBySlot() {
  using enum RewardType_In;
  constexpr std::pair<RewardType_In, const char*> kIcons[] = {
      {Coins, "coins_pile"},         {Resets, "reset"},         {Undos, "undo"},
      {Screwdrivers, "screwdriver"}, {Bombs, "bomb"},           {Time_Start, "time_start"},
      {Bomb_Start, "bomb_start"},    {Convic_Unlock, "streak"}, {Time_30, "time_30"},
      {Time_45, "time_45"}};
  // A slot without a row below keeps an empty sprite, so a new kind needs its own row. The index
  // isn't checked: `SlotOf` must stay below `kSlotCount` for the kinds listed.
  std::vector<Sprite> sprites(BoosterItem::kSlotCount);
  sprites[BoosterItem::kGiftBoxSlot] = Sprite::Load("Sprites/Icon/gift");
  for (const auto& [kind, name] : kIcons) {
    sprites[BoosterItem::SlotOf(kind)] = Sprite::Load(std::string("Sprites/Icon/") + name);
  }
  return sprites;
}

Node& Twinkles(Node& parent) {
  auto& twinkles = parent.Child("Twinkles").Add<ParticleSystem>();
  // Four a second, living 0.8 seconds on average, leave about three in view. Prewarmed, they are
  // there from the first frame, and the size curve starts and ends at 0 so that none pops in or
  // out.
  twinkles.settings = {.sprites = {Sprite::Load("Sprites/Particle/sparkle")},
                       .rate = 4,
                       .loop = true,
                       .prewarm = true,
                       .lifetime = {0.6f, 1},
                       .shape = ParticleSettings::Shape::Disc,
                       .area = {190, 190},
                       .size = {22, 40},
                       .colors = {kWhite, Rgb(0xffe27a)},
                       .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}};
  return twinkles.node();
}

void BuildCell(Node& root) {
  // Called twice, as is `label`: the first pair is raised to the flight order together with the
  // light, while the copies on the same spot keep the order of their surroundings.
  const auto icon = [&] { return kit::Icon(root, "gift", kIconSize).Hidden(); };
  const auto label = [&] { return kit::Lettering(root).Font(54).Width(210).Outlined(kit::kInk).At(0, -72).Hidden(); };

  auto& cell = root.Sized(kIconSize, kIconSize).Add<BoosterItem>();
  cell.Light = kit::Picture(root, "UI/rays").Sized(380, 380).Tinted(Rgb(0xffe27a)).Order(kFlightOrder).Hidden();
  cell.Icon_Icon = icon().Order(kFlightOrder);
  cell.countText = label().Order(kFlightOrder);
  cell.Icon_copy_Icon = icon();
  cell.countText_copy = label();
  cell.particleSystem = Twinkles(root).Hidden();
  cell.boosterPs = kBurstTemplate;
  cell.sprites = IconsBySlot();
}

/// In world units, as it may be put under anything.
void BuildBurst(Node& root) {
  // One above the flying cell's 110, so the burst isn't covered by the cell it belongs to.
  root.Add<Canvas>().sortingOrder = kFlightOrder + 1;
  // A single ring that grows from 0.64 to 3.2 units in 0.45 seconds. `ignoreScale` keeps that size
  // even under a scaled cell.
  root.Child("Ring").Add<ParticleSystem>().settings = {.sprites = {Sprite::Load("Sprites/UI/ring")},
                                                       .burst = 1,
                                                       .lifetime = 0.45f,
                                                       .size = 3.2f,
                                                       .colors = {Rgb(0xfff3b8)},
                                                       .sizeOverLife = {{0, 0.2f}, {1, 1}},
                                                       .alphaOverLife = {{0.2f, 1}, {1, 0}},
                                                       .ignoreScale = true};
  root.Child("Stars").Add<ParticleSystem>().settings = {
      .sprites = {Sprite::Load("Sprites/Particle/star"), Sprite::Load("Sprites/Particle/sparkle")},
      .burst = 20,
      .lifetime = {0.45f, 0.8f},
      .speed = {4, 10},
      .gravity = 3,
      .drag = 4,
      .size = {0.3f, 0.6f},
      .spin = {-240, 240},
      .colors = {kWhite, Rgb(0xffe27a), Rgb(0xffb531)},
      .sizeOverLife = {{0.4f, 1}, {1, 0.2f}},
      .ignoreScale = true};
}

}  // namespace

BoosterItem& kit::RewardCell(Node& parent, float size, RewardType_In kind, int count) {
  // The whole cell is scaled, count and light included: a size of 360 gives 2.25, which draws the
  // count's font of 54 at 121.5.
  auto& cell = *parent.Build("BoosterItem", BuildCell).Scaled(size / kIconSize).Get<BoosterItem>();
  // With `Null` the count is ignored and the parts stay hidden.
  if (kind != RewardType_In::Null) cell.Init(kind, count, "", false);
  return cell;
}

void RegisterRewardCell(Templates& templates) {
  templates.Add(std::string(BoosterItem::kTemplate), BuildCell);
  // A second path to the same builder, so a change to `BuildCell` shows under both.
  templates.Add("Prefabs/Popup/Item/TimeItem", BuildCell);
  templates.Add(kBurstTemplate, BuildBurst);
}

}  // namespace quillon
