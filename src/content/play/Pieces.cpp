// The templates of what lies on the panel: boards, holes with their screws, and keys.
#include "content/Registry.h"
#include "core/GameHooks.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "play/pieces/Block.h"
#include "play/pieces/BlockImageManager.h"
#include "play/pieces/BoardPicture.h"
#include "play/pieces/Hole.h"
#include "play/pieces/Key.h"
#include "play/pieces/Layers.h"
#include "screens/widgets/DataHolders.h"

namespace quillon {
namespace {

// Every stage's plan is proven against the measures and materials in this file: prove them again after any change.
constexpr float kDrilledHoleScale = 0.575f;
// Measured after the hole's own scale has been applied.
constexpr float kDrilledHoleRadius = 0.30f;
constexpr float kFriction = 0.1f;
/// Holes lie at least 1 apart, so no point belongs to two.
constexpr float kTapRadius = 0.5f;

// Boards are drawn at 10 to 25 and screws at 48 to 56.
constexpr int kHoleOrder = 5;
// Above the hole (5) and its video lock (6 and 7) but under the lowest board (10), so that boards
// cover a resting key.
constexpr int kKeyOrder = 8;
/// Over the top board (24) and under the seated screws (49).
constexpr int kFlyingKeyOrder = 25;
// Just under the lowest screw, at 48, so that the dust comes out from beneath it.
constexpr int kDustOrder = 47;
// Over the highest screw, at 56.
constexpr int kBurstOrder = 58;
// The highlight uses this order itself, the locks lie at 152 and the screwdriver at 153, in front
// of both.
constexpr int kAboveDimmingOrder = 148;

using Shape = ParticleSettings::Shape;

/// Hidden until a sprite is put in, if it is given none.
SpriteRenderer& Picture(Node& parent, std::string name, std::string_view sprite = {}, int order = 0) {
  auto& picture = parent.Child(std::move(name)).Add<SpriteRenderer>();
  picture.sortingOrder = order;
  if (sprite.empty()) {
    picture.node().Hidden();
  } else {
    picture.sprite = Sprite::Load(sprite);
  }
  return picture;
}

// The sprite is loaded at once, so showing the node is all that is left to do.
SpriteRenderer& HiddenPicture(Node& parent, std::string name, std::string_view sprite, int order) {
  SpriteRenderer& picture = Picture(parent, std::move(name), sprite, order);
  picture.node().Hidden();
  return picture;
}

// A trigger reports overlaps without pushing anything. The owner is passed separately from the
// node, so a collider on a child can still belong to the hole at the top.
CircleCollider2D& Trigger(Node& node, Component& owner, int layer, float radius) {
  auto& trigger = node.Add<CircleCollider2D>();
  trigger.owner = owner;
  trigger.isTrigger = true;
  trigger.radius = radius;
  trigger.SetLayer(layer);
  return trigger;
}

ParticleSystem& Particles(Node& node, int order, ParticleSettings settings) {
  auto& particles = node.Add<ParticleSystem>();
  particles.sortingOrder = order;
  particles.settings = std::move(settings);
  return particles;
}

// Starts from an empty matrix, so only the pairs named here collide. The loop pairs boards within
// one stacking layer only, which lets boards of different layers slide over one another. The
// layers for taps and drilled holes are paired with nothing.
void SetLayerMatrix(PhysicsWorld& world) {
  world.ClearLayerMatrix();
  for (int stackingLayer = 0; stackingLayer < Config::Block::kLayerCount; ++stackingLayer) {
    const int lying = layers::Board(stackingLayer);
    const int raised = lying + layers::kRaise;
    // A lying board meets the solid body of a screw.
    for (const int other : {lying, raised, layers::kKey, layers::kScrew}) world.LetLayersCollide(lying, other);
    // A raised board meets the trigger around the screw in place of its body, so it can pass over
    // a screw and still be noticed. Its pair with lying boards is already set above.
    for (const int other : {raised, layers::kKey, layers::kScrewArea}) world.LetLayersCollide(raised, other);
  }
}

void BuildDrilledHole(Node& root) {
  auto& bhole = root.Scaled(kDrilledHoleScale).Add<BlockHole>();
  // The collider shrinks with its node, so the radius is divided by the scale first: 0.30 / 0.575
  // is about 0.52, which comes out as 0.30 on the board.
  Trigger(root, bhole, layers::kDrilledHole, kDrilledHoleRadius / kDrilledHoleScale);
  bhole.sr = Picture(root, "Rim", "Sprites/Hole/drilled");
  // Undoes the scale of the parent, as 0.575 x 1.739 = 1, so that rim and mask appear at their own
  // size. The mask cuts the hole into the board, whose picture is drawn only outside masks.
  bhole.sm = bhole.sr->node().Scaled(1 / kDrilledHoleScale).Add<SpriteMask>();
  bhole.sm->sprite = Sprite::Load("Sprites/Hole/drilled_mask");
}

void BuildBoard(Node& root, const std::string& name, const BoardShape& shape) {
  auto& block = root.Add<Block>();
  block.shapeType = shape.type;
  // Handed over as a template, because a board's outline does not say where its holes are.
  block.bholeTemplate = BuildDrilledHole;
  block.myImage = Sprite::Load(BoardShape::PicturePath(name)).texture;
  // One tint for each stacking layer, in order, so the layer number is the index.
  for (int layer = 0; layer < Config::Block::kLayerCount; ++layer) {
    block.AllColor_texture.push_back(BoardShape::Tint(layer));
  }
  root.Add<BoardPicture>().maskInteraction = MaskInteraction::VisibleOutside;

  auto& collider = root.Add<PolygonCollider2D>();
  collider.SetPath(0, shape.outline);
  collider.density = 0.25f;
  collider.friction = kFriction;
  collider.restitution = 0.1f;
  auto& body = root.Add<Rigidbody2D>();
  // Kinematic, and with its hinge switched off below, a new board stays where it is put; gravity
  // does not move it until the type is changed.
  body.SetType(BodyType::Kinematic);
  body.linearDamping = 0.1f;
  body.angularDamping = 5;
  root.Add<HingeJoint2D>().SetEnabled(false);
}

// The screw's node is its pivot, part-way down the thread; the head sits so that it is centred on the hole when seated.
void BuildScrew(Hole& hole) {
  Node& screw = hole.node().Child("Screw").At(0, Hole::kSeatedY);
  screw.Add<Screw1>();
  Node& head = screw.Child("Head").At(0, -Hole::kSeatedY);
  hole.screwTrs = screw;

  Node& threadPivot = head.Child("ThreadPivot");
  // Turned a quarter about x, the thread runs along the depth axis. Seen from the front it is
  // edge-on, and it comes into view only as the screw tilts.
  threadPivot.SetLocalEuler({90, 0, 0});
  hole.thread = Picture(threadPivot, "Thread");
  hole.thread->node().Pivoted(anchor::kTop);
  hole.thread->material = Material::Load("Material/Thread");

  // No sprite is named for these pictures, so they start hidden, and round and polygonal variants
  // can lie in the same place.
  hole.screw_bot_cicle = Picture(head, "BottomRound");
  hole.screw_bot_poly = Picture(head, "BottomPolygon");
  hole.screw_center_cicle = Picture(head, "CentreRound");
  hole.screw_center_poly = Picture(head, "CentrePolygon");
  // The three nut pictures share this node, so one turn moves whichever is shown.
  hole.nutTrs = head.Child("Nut");
  hole.screw_nut_cicle = Picture(*hole.nutTrs, "NutRound");
  hole.screw_nut_one = Picture(*hole.nutTrs, "NutSnowflake");
  hole.screw_nut_7 = Picture(*hole.nutTrs, "NutLobes");
  hole.nutLock_circle = HiddenPicture(head, "LockRound", "Sprites/Hole/lock_circle", kAboveDimmingOrder + 4);
  hole.nutLock_poly = HiddenPicture(head, "LockPolygon", "Sprites/Hole/lock_poly", kAboveDimmingOrder + 4);
}

void BuildScrewBody(Hole& hole) {
  // Hidden to begin with, along with the area below it, so that an empty hole puts nothing in the
  // way of the boards.
  Node& body = hole.node().Child("ScrewBody").Hidden();
  auto& collider = body.Add<CircleCollider2D>();
  // Contacts with the body lead back to the hole, although the collider sits on a child node.
  collider.owner = hole;
  collider.radius = Hole::kScrewRadius;
  collider.friction = kFriction;
  collider.SetLayer(layers::kScrew);
  hole.rb2d = body.Add<Rigidbody2D>();
  // Static, so that boards swing and rest on the screw without moving it.
  hole.rb2d->SetType(BodyType::Static);

  Node& area = body.Child("ScrewArea");
  area.Add<Hole_ColTrigger>().Watch(Trigger(area, hole, layers::kScrewArea, Hole::kScrewAreaRadius));
}

void BuildVideoLock(Hole& hole) {
  hole.rewardLock = hole.node().Child("RewardLock").Hidden();
  // It bounces to scale 1.8, so it rests not far below that.
  hole.ad = hole.rewardLock->Child("Ad").Scaled(1.45f);
  // The scales multiply down the tree: the icon ends up at 1.45 x 0.4 x 0.85, about 0.49 of its
  // own size.
  SpriteRenderer& plate = Picture(*hole.ad, "Plate", "Sprites/UI/button_blue", kHoleOrder + 1);
  plate.node().Scaled(0.4f);
  Picture(plate.node(), "Icon", "Sprites/Icon/video", kHoleOrder + 2).node().At(0, 0.1f).Scaled(0.85f);
}

void BuildScrewParticles(Hole& hole) {
  // None of the hole's three effects plays on enable, so each waits to be started. The dust lies
  // under the screws, while the shards and sparkles fly over them.
  hole.screwTdPs = Particles(hole.node().Child("Sawdust"), kDustOrder,
                             {.sprites = {Sprite::Load("Sprites/Particle/sawdust")},
                              .burst = 12,
                              .duration = 0.1f,
                              .lifetime = {0.35f, 0.6f},
                              .shape = Shape::Ring,
                              .area = {0.6f, 0.6f},
                              .spread = 40,
                              .speed = {1.2f, 2.6f},
                              .gravity = 5,
                              .drag = 3,
                              .size = {0.1f, 0.2f},
                              .angle = {0, 360},
                              .spin = {-400, 400},
                              .colors = {Rgb(0xfff0cf), Rgb(0xe9b877), Rgb(0xb97a3c)},
                              .playOnEnable = false});
  hole.screwDestroyPs = Particles(hole.node().Child("Shards"), kBurstOrder,
                                  {.sprites = {Sprite::Load("Sprites/Particle/splinter")},
                                   .burst = 10,
                                   .duration = 0.1f,
                                   .lifetime = {0.4f, 0.7f},
                                   .speed = {2, 4.5f},
                                   .gravity = 12,
                                   .size = {0.07f, 0.13f},
                                   .angle = {0, 360},
                                   .spin = {-600, 600},
                                   .colors = {Rgb(0xe8eef4), Rgb(0x8d9aa9)},
                                   .playOnEnable = false});
  hole.screwClearPs =
      Particles(hole.node().Child("Sparkle"), kBurstOrder,
                {.sprites = {Sprite::Load("Sprites/Particle/sparkle"), Sprite::Load("Sprites/Particle/star")},
                 .burst = 8,
                 .duration = 0.1f,
                 .lifetime = {0.4f, 0.7f},
                 .shape = Shape::Ring,
                 .area = {0.3f, 0.3f},
                 .spread = 30,
                 .speed = {1.5f, 3.2f},
                 .drag = 4,
                 .size = {0.22f, 0.42f},
                 .spin = {-200, 200},
                 .colors = {kWhite, Rgb(0xffe36b), Rgb(0xffc21f)},
                 .sizeOverLife = {{0, 0.5f}, {0.25f, 1}, {1, 0.2f}},
                 .ignoreScale = true,
                 .playOnEnable = false});
}

void BuildHole(Node& root) {
  // The component comes first, because the steps below store their parts in its fields and hang
  // them from its node.
  auto& hole = root.Add<Hole>();
  Trigger(root, hole, layers::kHoleTap, kTapRadius);
  Picture(root, "Pit", "Sprites/Hole/hole", kHoleOrder);
  BuildScrew(hole);
  BuildScrewBody(hole);
  BuildVideoLock(hole);
  BuildScrewParticles(hole);
  hole.light = HiddenPicture(root, "Highlight", "Sprites/Hole/highlight", kAboveDimmingOrder);
  hole.screwdriver = HiddenPicture(root, "Screwdriver", "Sprites/Hole/screwdriver", kAboveDimmingOrder + 5);
  // Two twists with a pause between them, in step with the nut.
  hole.screwdriverCurve = {{0, 0}, {0.33f, 0.48f}, {0.43f, 0.48f}, {0.8f, 1}, {1, 1}};
}

void BuildKey(Node& root) {
  auto& key = root.Add<Key>();
  key.sr = root.Add<SpriteRenderer>();
  key.sr->sortingOrder = kKeyOrder;
  key.flyingOrder = kFlyingKeyOrder;
  for (int type = 0; type < Config::Key::kTypeCount; ++type) {
    // Paths, not loaded sprites, with the type as the index: type 0 is key_0.
    key.sprites.push_back("Sprites/Key/key_" + std::to_string(type));
  }
  // The trigger has to exist before the key can watch it.
  key.Watch(Trigger(root, key, layers::kKey, 0.35f));
}

// A fountain from the bottom edge, along the node's z axis, where a board has fallen out of view.
void BuildBoardClearBurst(Node& root) {
  root.SetLocalEuler({-90, -90, 90});
  ParticleSettings fountain{.sprites = {Sprite::Load("Sprites/Particle/splinter")},
                            .burst = 14,
                            .duration = 0.1f,
                            .lifetime = {0.8f, 1.3f},
                            .direction = {0, 0, 1},
                            .spread = 45,
                            .speed = {10, 17},
                            .gravity = 16,
                            .drag = 0.8f,
                            .size = {0.16f, 0.3f},
                            .angle = {0, 360},
                            .spin = {-500, 500}};
  // The chips are a copy that differs only in picture, number and spread, so a change to the
  // fountain's timing above reaches both.
  ParticleSettings chips = fountain;
  chips.sprites = {Sprite::Load("Sprites/Particle/sawdust")};
  chips.burst = 22;
  chips.spread = 70;
  // Set after the copy, so that only the effect on the root carries this ending. The chips hang
  // from that root and have the same duration and lifetimes, so they are not kept waiting for a
  // second signal.
  fountain.ending = ParticleSettings::Ending::Destroy;
  Particles(root, kBurstOrder, fountain);
  Particles(root.Child("Chips"), kBurstOrder, chips);
}

}  // namespace

// Besides adding templates, this sets state that the whole program shares, the collision matrix
// and two hooks, so it must run before any stage is built.
void RegisterPieces(Templates& templates) {
  SetLayerMatrix(PhysicsWorld::Current());
  // The core reaches the board pictures through these function pointers and so needs no include of
  // the play code.
  GameHooks::preRenderStage = BlockImageManager::PreRenderStage;
  GameHooks::keepBuildingBoards = BlockImageManager::KeepBuilding;

  // The lambda runs long after this loop, so it captures its own copy of the name and the shape.
  for (const auto& board : BoardShape::All()) {
    templates.Add("Prefabs/Element/" + board.first,
                  [board](Node& root) { BuildBoard(root, board.first, board.second); });
  }
  templates.Add("Prefabs/Element/Hole", BuildHole);
  templates.Add("Prefabs/Element/Key", BuildKey);
  templates.Add("Prefabs/Game/BlockCompletePS", BuildBoardClearBurst);
}

}  // namespace quillon
