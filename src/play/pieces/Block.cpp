// How a board is built and drawn. How it moves is in BlockMotion.cpp.
#include "play/pieces/Block.h"

#include <algorithm>
#include <cmath>

#include "core/EventManager.h"
#include "engine/Engine.h"
#include "engine/render/GraphicTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "play/pieces/BlockImageManager.h"
#include "play/pieces/Hole.h"
#include "play/pieces/Layers.h"

namespace quillon {
namespace {

// The sorting order of the top layer; each layer below takes two less.
constexpr int kTopOrder = 24;
// Using this instead of kTopOrder moves a board and its holes up by 96 and keeps the spacing of
// two between layers.
constexpr int kTopOrderAboveDimming = 120;

/// From the centre of a drilled hole to the corners of its square cut-out, at scale 1.
constexpr float kCutOutReach = 1.4531045f * 0.575f;
constexpr float kRingHoleRadius = 1.8435f * 0.4f;

int Tenths(float value) { return static_cast<int>(value * 10); }

}  // namespace

void Block::OnCreate() {
  if (!sr) sr = node().Get<SpriteRenderer>();
  if (!rb2d) rb2d = node().Get<Rigidbody2D>();
  if (!hinge) hinge = node().Get<HingeJoint2D>();
  if (!pc2d) pc2d = node().Get<PolygonCollider2D>();
  pc2d->owner = this;
  pc2d->onEnter = {this, [this](Collider2D& other) { OnContactBegin(other); }};
  pc2d->onExit = {this, [this](Collider2D& other) { OnContactEnd(other); }};
}

void Block::Init(const Config::Block& data, float /*timeShow*/) {
  sr->sprite = {.texture = BlockImageManager::GetBlockImage(data.name, {data.size, 0}, data.scale, data.layer, myImage,
                                                            AllColor_texture.at(data.layer)),
                .size = data.size * Camera::kCanvasUnitsPerWorldUnit};
  holes.clear();
  bholes.clear();
  extraForce_ = false;
  hasBomb = data.bomb.has_value();
  layer = data.layer;
  // Needs the new layer, and bholes already emptied, because it reorders both the board and the
  // holes in that list.
  SetOrder(kTopOrder);
  pc2d->SetLayer(layers::Board(layer));

  node().SetLocalPosition({data.pos, 0});
  node().Turned(data.rot).SetSize(data.size);
  // Other shapes keep the outline that their collider already has.
  if (data.name == BoardShape::kBar) CalcCollider(data.size);
  // Truncated tenths are added up: position (1.25, -0.5) with rotation 90 gives 12 - 5 + 900, so
  // the id is 907.
  id = std::to_string(Tenths(data.pos.x) + Tenths(data.pos.y) + Tenths(data.rot));
  EventManager::TriggerEvent("GoldAdd_Go");

  isInRecover = false;
  byBomb = false;
  oriScale_Block_ = data.scale;
  node().SetLocalScale(data.scale);
  sr->color = {1, 1, 1, 0};
}

// Grows to 110 percent, then settles. The 0.02 s taken off ends the whole a little before
// timeShow: 0.24 s splits into 0.148 and 0.072. The max keeps a very short intro from asking for a
// negative duration.
void Block::Init_Anim(float timeShow) {
  sr->color = kWhite;
  node().SetLocalScale(0);
  Sequence(&node())
      .Append(tween::Scale(node(), 1.1f * oriScale_Block_, std::max(0.7 * timeShow - 0.02, 0.0)))
      .Append(tween::Scale(node(), oriScale_Block_, 0.3 * timeShow));
}

void Block::CalcCollider(Vec2 size) {
  const Vec2 half = (size - Vec2(0.01f, 0.003f)) / 2.0f;
  // The upper left chamfer, as insets from its corner. Every other corner runs through them backwards.
  Path insets{{0.13f, 0}, {0.12753f, 0.00013f}, {0.00013f, 0.12753f}, {0, 0.13f}};
  Path outline;
  // The corners run anticlockwise from the upper left. For a size of 4.01 by 0.903, half is (2,
  // 0.45), so the first corner goes from (-1.87, 0.45) to (-2, 0.32), and the reversed insets
  // start the next at (-2, -0.32). Without the reversal the outline would cross itself.
  for (const Vec2 corner : {Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1)}) {
    for (const Vec2 inset : insets) outline.push_back(corner * (half - inset));
    std::reverse(insets.begin(), insets.end());
  }
  pc2d->SetPath(0, std::move(outline));
}

Vec3 Block::Dig(Vec2 local, float /*timeShow*/) {
  Node& drilled = node().Build("BlockHole", bholeTemplate).At(local.x, local.y);
  BlockHole& bhole = *drilled.Get<BlockHole>();
  // Divides out the board's scale: on a board at scale 2, a hole of scale 1 gets 0.5.
  oriScale_bhole_ = {Vec2(drilled.LocalScale()) / Vec2(oriScale_Block_), 0};
  bhole.SetOrder(kTopOrder - 2 * layer);
  bhole.Bind(*this);
  bholes.emplace_back(bhole);

  Path cutOut;
  for (int corner = 0; corner < 4; ++corner) {
    // The corners lie at 45, 135, 225 and 315 degrees, which keeps the square's sides along the
    // board's own axes.
    const float angle = glm::radians(90.0f * corner + 45);
    cutOut.push_back(local + Vec2(std::sin(angle), std::cos(angle)) * Vec2(oriScale_bhole_) * kCutOutReach);
  }
  // Only reserves the path; SetDigPath fills it later. The hole is already in bholes, so the new
  // count is its path index: the first hole gets 1, as path 0 is the outline.
  pc2d->SetPathCount(pc2d->PathCount() + 1);
  pathList_.push_back({static_cast<int>(bholes.size()), std::move(cutOut)});

  drilled.SetLocalScale(0);
  // Not the node's own position: a quick intro may already have shrunk the board for its entrance.
  const Vec3 inParent = node().LocalPosition() + node().LocalRotation() * (Vec3(local, 0) * oriScale_Block_);
  return node().Parent()->ToWorld(inParent);
}

void Block::Dig_Anim(float timeShow) {
  for (const auto& bhole : bholes) tween::Scale(bhole->node(), oriScale_bhole_, timeShow);
}

void Block::SetDigPath() {
  for (const setPath& cutOut : pathList_) pc2d->SetPath(cutOut.bholesCount, cutOut.path);
}

// Must follow the last Dig, since the circle's index comes from the number of holes: two holes use
// paths 1 and 2, and the circle gets 3. Steps of 9 degrees give it 40 points.
void Block::SetRingPoly() {
  if (node().name != BoardShape::kRing) return;
  Path circle;
  for (int degrees = 0; degrees < 360; degrees += 9) {
    const float angle = glm::radians(static_cast<float>(degrees));
    circle.push_back(Vec2(std::cos(angle), std::sin(angle)) * kRingHoleRadius);
  }
  pc2d->SetPath(static_cast<int>(bholes.size()) + 1, std::move(circle));
}

void Block::Bind(Hole& hole) {
  if (hole.hasScrew) holes.emplace_back(hole);
}

// Records the node's current pose and scale, not what Init was given. Holes are stored in the
// board's own space, the bomb by its world position.
Config::Block Block::GetConfig() const {
  Config::Block config{.layer = layer,
                       .name = node().name,
                       .pos = node().LocalPosition(),
                       .size = node().Size(),
                       .scale = node().LocalScale(),
                       .rot = Angle()};
  for (const auto& bhole : bholes) config.holes.emplace_back(bhole->node().LocalPosition());
  if (bombTran_) config.bomb = Config::Bomb{bombTran_->Position()};
  return config;
}

// The raise ends in two steps: onOutMe clears isLayer_B_ when the last area is left, and OnFrame
// then lowers the board once the half-second lock has run out as well.
void Block::onSetLayer_B() {
  canntSet_layer_true(0.5f);
  isLayer_B_ = true;
  if (!IsRaised()) pc2d->SetLayer(pc2d->Layer() + layers::kRaise);
}

void Block::canntSet_layer_true(float time) { layerLockedUntil_ = Engine::Current().TickCount() + TicksFor(time); }

void Block::onInMe(const Node& area) {
  if (isLayer_B_ && !std::count(blockHole_InMe_.begin(), blockHole_InMe_.end(), &area)) {
    blockHole_InMe_.emplace_back(area);
  }
}

void Block::onOutMe(const Node& area) {
  if (!isLayer_B_) return;
  std::erase(blockHole_InMe_, &area);
  if (blockHole_InMe_.empty() && IsRaised()) isLayer_B_ = false;
}

void Block::OnFrame() {
  if (!isLayer_B_ && blockHole_InMe_.empty() && Engine::Current().TickCount() > layerLockedUntil_) Lower();
}

bool Block::IsRaised() const { return layers::IsRaised(pc2d->Layer()); }

void Block::Lower() {
  // The check keeps kRaise from being subtracted twice, just as onSetLayer_B adds it only once.
  if (IsRaised()) pc2d->SetLayer(pc2d->Layer() - layers::kRaise);
}

void Block::SetOrder(int topOrder) {
  const int order = topOrder - 2 * layer;
  sr->sortingOrder = order;
  for (const auto& bhole : bholes) bhole->SetOrder(order);
}

void Block::OnBombClick(bool on) {
  if (!on) EventManager::TriggerEvent("MinLight", false, node().Position());
  SetOrder(on ? kTopOrderAboveDimming : kTopOrder);
}

void Block::Bomb_Choose() { tween::Fade(sr, 0.3f, 0.4).SetLoops(kForever, Loop::Yoyo); }

void Block::Bomb_Cancel() {
  EventManager::TriggerEvent("MinLight", false, Vec3(0));
  // Stopping the endless fade can leave the alpha part of the way down to 0.3, hence the reset to
  // white.
  tween::Kill(sr);
  sr->color = kWhite;
}

void Block::OnBomb_Screws(Vec3 lightPos) {
  EventManager::TriggerEvent("Boom", this, lightPos);
  EventManager::TriggerEvent("BlockComplete");
  byBomb = true;
  node().SetActive(false);
}

void Block::OnPause() {
  if (!isDynamic()) return;
  rb2d->SetType(BodyType::Static);
  rb2d->SetGravityScale(0);
}

void Block::OnContinue() {
  // An undo freezes boards too, pinned ones among them, and thaws them itself.
  if (rb2d->Type() != BodyType::Static || isInRecover) return;
  rb2d->SetType(BodyType::Dynamic);
  // OnPause set the body's gravity to 0; the value to return to is still in the field.
  rb2d->SetGravityScale(gravity);
}

const Sprite& Block::GetSprite() const { return sr->sprite; }

float Block::magnitude_MyHoleOnTheHole(Vec3 pos) const {
  // Also a ceiling: a hole farther away than 100 is reported as 100.
  float nearest = 100;
  for (const auto& bhole : bholes) nearest = std::min(nearest, glm::distance(bhole->node().Position(), pos));
  return nearest;
}

}  // namespace quillon
