/*
 * Makes the pieces that reward screens are put together from: coin counters, claim slots, gift
 * boxes, skin previews and their particle effects. Each maker adds a game component to a node,
 * builds the pictures under it, fills the component's fields and returns it for the caller to
 * place. StarBurst and Twinkle leave it to their callers when they play and how they end.
 * RegisterFlyCoin offers the flying coin and its canvas as templates.
 */
#include "content/rewards/RewardKit.h"

#include "content/Registry.h"
#include "engine/render/ParticleSystem.h"
#include "progression/coins/CoinType1.h"
#include "progression/coins/FlyCoin.h"
#include "progression/gifts/DailyClearReward.h"
#include "progression/gifts/GiftItem.h"
#include "progression/gifts/SkinItem.h"

namespace quillon::kit {
namespace {

/// Just in front of the popups and of a lifted coin counter.
constexpr int kPrizeOrder = order::kPopups + 2;
// The flying coin and the counter's coin both derive their size from this, 94 and 118, so they
// change together.
constexpr float kCounterCoinSize = 104;

Sprite Particle(const std::string& name) { return Sprite::Load("Sprites/Particle/" + name); }

// Shared by the claim slot, which holds it back until wanted, and by the prize burst, which
// destroys itself. It sorts one above the prizes, so the stars fly in front of them.
ParticleSystem& StarBurst(Node& node) {
  auto& stars = node.Add<ParticleSystem>();
  stars.sortingOrder = kPrizeOrder + 1;
  stars.settings = {.sprites = {Particle("star"), Particle("sparkle"), Particle("confetti")},
                    .burst = 34,
                    .lifetime = {0.6f, 1.1f},
                    .speed = {350, 800},
                    .gravity = 160,
                    .drag = 3,
                    .size = {14, 28},
                    .angle = {0, 360},
                    .spin = {-240, 240},
                    .colors = {Rgb(0xffe465), Rgb(0xffffff), Rgb(0xff7d68), Rgb(0x5cc6ff), Rgb(0x8fe04f)}};
  return stars;
}

// Measured in world units, unlike the other effects here: puffs of 0.5 to 0.9 start on a ring and
// shrink as they go.
void BuildCloud(Node& root) {
  auto& puff = root.Add<ParticleSystem>();
  puff.sortingOrder = kPrizeOrder;
  puff.settings = {.sprites = {Particle("smoke")},
                   .burst = 12,
                   .lifetime = {0.4f, 0.7f},
                   .shape = ParticleSettings::Shape::Ring,
                   .area = {1, 1},
                   .speed = {1.5f, 3},
                   .drag = 3,
                   .size = {0.5f, 0.9f},
                   .angle = {0, 360},
                   .sizeOverLife = {{0, 0.6f}, {0.3f, 1}, {1, 0.4f}},
                   .ending = ParticleSettings::Ending::Destroy};
}

ParticleSystem& Twinkle(Node& parent, float area) {
  auto& sparkles = parent.Child("Twinkle").Add<ParticleSystem>();
  sparkles.settings = {.sprites = {Particle("sparkle")},
                       .rate = 4,
                       .loop = true,
                       .lifetime = 0.9f,
                       .shape = ParticleSettings::Shape::Ring,
                       .area = {area, area},
                       .size = {30, 52},
                       .colors = {Rgb(0xffd531), kWhite},
                       .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}};
  return sparkles;
}

void BuildFlyCoin(Node& root) { root.Add<FlyCoin>().img = Icon(root, "coin", kCounterCoinSize - 10); }

}  // namespace

CoinType1& CoinCounter(Node& parent, CoinCounterOptions options) {
  const CounterParts parts = Counter(parent, "coin", options.width);
  auto& counter = parts.root.Sized(options.width, 104).Add<CoinType1>();
  // The inset on the right depends on the plus button: 104 keeps the number clear of it, 30 lets
  // the number use the space when there is none.
  counter.text = parts.number.Font(54).Stretched(76, 4, options.add ? 104 : 30, 0);
  counter.coinRt = parts.icon.Sized(kCounterCoinSize + 14, kCounterCoinSize + 14);
  counter.onTop = options.onTop;
  const ButtonPiece add = IconButton(parts.root, Green, "plus", 100).Anchored(anchor::kRight).At(-44, -3);
  // Thins the button's border to three quarters.
  add.node().Get<Image>()->borderScale = 0.75f;
  counter.add = add.OnTap(HANDLER(counter, onAddClick));
  // The button is built in either case and merely switched off, so the counter's add field is
  // always set.
  counter.add->SetActive(options.add);
  return counter;
}

// The tick and the burst wait for the claim: the tick is hidden and the burst does not play on
// enable. The grey material comes first in the list and the normal one second.
DailyClearReward& ClaimSlot(Node& parent, std::string_view icon) {
  Node& root = parent.Child("ClaimSlot").Sized(220, 220);
  auto& slot = root.Add<DailyClearReward>();
  slot.light = Rays(root, 280);
  slot.icon = Icon(root, icon, 160);
  slot.materials = {Material::Load("Material/Grey"), Material::Load("Material/Default")};
  slot.claimed = Icon(root, "tick", 110).At(50, -55).Hidden();
  slot.countText = Lettering(root).Font(54).Width(220).Outlined(kInk).At(0, -88);
  slot.ps = StarBurst(root.Child("Burst"));
  slot.ps->settings.playOnEnable = false;
  return slot;
}

// Holds two versions of the box, the closed gift and a hidden open one made of rays, box and lid.
// Opening swaps the first for the second.
GiftItem& GiftBox(Node& parent, float size) {
  Node& root = parent.Child("GiftBox");
  auto& gift = root.Add<GiftItem>();
  gift.canvasGroup = root.Add<CanvasGroup>();
  gift.root_Lock = Icon(root, "gift", size);
  gift.root_Now = root.Child("Open").Hidden();
  Rays(*gift.root_Now, size * 2.4f, Rgb(0xfff3a6));
  Icon(*gift.root_Now, "gift_box", size);
  // The lid turns about its right-hand corner.
  const Vec2 hinge{0.92f, 0.55f};
  // Moving the pivot alone would shift the picture, so the position makes up for it. At size 200
  // the hinge lies at (84, 10) from the centre, and the lid still covers the same area as a
  // centred one.
  gift.capIcon =
      Icon(*gift.root_Now, "gift_lid", size).Pivoted(hinge).At((hinge.x - 0.5f) * size, (hinge.y - 0.5f) * size);
  gift.cap = gift.capIcon->node();
  gift.boxCurve = {{0, 0}, {0.12f, -0.3f}, {0.5f, 1.2f}, {1, 1}};
  return gift;
}

// Two pictures of the skin lie on top of each other: a plain one, and a hidden one sorted in front
// of the popups with its light one step behind it. Both start with the same theme picture.
SkinItem& SkinPreview(Node& parent, float size) {
  Node& root = parent.Child("SkinPreview");
  auto& skin = root.Add<SkinItem>();
  skin.Light = Rays(root, size * 1.8f).Order(kPrizeOrder - 1).Hidden();
  skin.Icon_copy = Picture(root, "ScrewTheme/0").Sized(size, size);
  skin.Icon = Picture(root, "ScrewTheme/0").Sized(size, size).Order(kPrizeOrder).Hidden();
  skin.myPartSys = Twinkle(root, size);
  skin.myPartSys->node().Hidden();
  // The builder itself is stored, not a cloud, so that a new one can be made each time; a cloud
  // destroys itself when it ends.
  skin.cloudPs = BuildCloud;
  return skin;
}

// Ends by destroying itself, so it can be spawned and forgotten.
void BuildPrizeBurst(Node& root) { StarBurst(root).settings.ending = ParticleSettings::Ending::Destroy; }

}  // namespace quillon::kit

namespace quillon {

void RegisterFlyCoin(Templates& templates) {
  // An empty stretched canvas, with nothing on it until something is put there.
  templates.Add("Prefabs/Game/Root", [](Node& root) { root.Stretched().Add<Canvas>(); });
  templates.Add("Prefabs/Game/FlyCoin", kit::BuildFlyCoin);
}

}  // namespace quillon
