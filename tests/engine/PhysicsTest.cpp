/*
 * Builds drilled boards and static pins in a real engine, lets them move for a number of ticks and
 * checks where they end up, which contacts they report and what the world's queries find. The
 * fixture owns the platform, the engine and the helpers that make the bodies; a separate test
 * checks the cutting of outlines into pieces by their area. Expected values follow from the shapes
 * below, so a change to their sizes means working out many of the numbers again.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/HeadlessPlatform.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Corners run counter-clockwise from the lower left; half is half the width and height.
Path Box(Vec2 centre, Vec2 half) {
  return {centre - half, centre + Vec2(half.x, -half.y), centre + half, centre + Vec2(-half.x, half.y)};
}

Path Circle(float radius, int points) {
  Path path;
  for (int i = 0; i < points; ++i) {
    const float angle = glm::radians(360.0f * i / points);
    path.push_back(radius * Vec2(std::cos(angle), std::sin(angle)));
  }
  return path;
}

// Drilled at x = 1.3. The bar has the kind of nearly coincident corner points that Box2D aborts on.
const Vec2 kDrill{1.3f, 0};
// The first path is the outline and the later ones are cut out of it, here a square hole near
// either end.
const std::vector<Path> kBar{
    {{-2, -0.45f}, {1.87f, -0.45f}, {1.8725f, -0.4499f}, {2, -0.3225f}, {2, -0.32f}, {2, 0.45f}, {-2, 0.45f}},
    Box(kDrill, Vec2(0.34f)),
    Box(-kDrill, Vec2(0.34f))};
// The band reaches from radius 0.74 to 1.84, and its drill hole from 0.96 to 1.64 fits between the
// two.
const std::vector<Path> kRing{Circle(1.84f, 24), Box(kDrill, Vec2(0.34f)), Circle(0.74f, 40)};

class Physics : public testing::Test {
 public:
  // Errors raised during a tick are caught and counted by the engine, so without this check a test
  // could pass in spite of them. It runs while the engine still exists, because members are
  // destroyed after this body.
  ~Physics() override { EXPECT_EQ(engine.ErrorCount(), 0) << engine.LastError(); }

 protected:
  struct Board {
    Node& node;
    PolygonCollider2D& collider;
    Rigidbody2D& body;
    HingeJoint2D& hinge;
  };

  // The hinge starts disabled so that a test can set its anchor before it takes hold.
  Board AddBoard(const std::vector<Path>& paths, Vec2 at) {
    Node& node = engine.scene().Child().At(at.x, at.y);
    auto& collider = node.Add<PolygonCollider2D>();
    for (const Path& path : paths) collider.SetPath(collider.PathCount(), path);
    collider.friction = 0.1f;
    auto& body = node.Add<Rigidbody2D>();
    body.angularDamping = 5;
    auto& hinge = node.Add<HingeJoint2D>();
    hinge.SetEnabled(false);
    return {node, collider, body, hinge};
  }

  CircleCollider2D& AddPin(Vec2 at) {
    Node& node = engine.scene().Child().At(at.x, at.y);
    auto& collider = node.Add<CircleCollider2D>();
    // The pin is thinner than a drill hole, 0.28 against a half width of 0.34, so it fits through
    // without touching the board.
    collider.radius = 0.28f;
    node.Add<Rigidbody2D>().SetType(BodyType::Static);
    return collider;
  }

  void Run(double seconds) {
    for (int i = 0; i < TicksFor(seconds); ++i) engine.Tick();
  }

  // The order matters: the engine is built on the platform, and the current world is asked for
  // only once the engine exists.
  HeadlessPlatform platform;
  Engine engine{platform};
  PhysicsWorld& world = PhysicsWorld::Current();
};

TEST(Decompose, CoversTheOutlineLessItsCutOuts) {
  const auto area = [](const std::vector<Path>& paths) {
    const auto pieces = Decompose(paths);
    return std::accumulate(pieces.begin(), pieces.end(), 0.0f, [](float sum, auto& p) { return sum + p.Area(); });
  };
  const Path square = Box({0, 0}, {2, 2});
  // 16 for the square less 1 for the cut-out.
  EXPECT_NEAR(area({square, Box({1, 1}, {0.5f, 0.5f})}), 15, 1e-4);
  // Half of the 2 by 2 cut-out lies outside the square, so only 2 of its 4 are lost: 16 - 2 = 14.
  EXPECT_NEAR(area({{square.rbegin(), square.rend()}, Box({2, 0}, {1, 1})}), 14, 1e-4) << "clockwise, cut on its edge";
  // The cut-outs of 4 each share 3, so together they remove 5 and not 8.
  EXPECT_NEAR(area({square, Box({0, 0}, {1, 1}), Box({0.5f, 0}, {1, 1})}), 11, 1e-4) << "cut-outs that overlap";
  EXPECT_EQ(area({{{0, 0}, {1, 0}, {2, 0}}}), 0);
  // An empty path is passed over, and a cut-out larger than the outline leaves nothing.
  EXPECT_EQ(area({square, {}, Box({0, 0}, {3, 3})}), 0);
}

TEST_F(Physics, DrilledBoardsSwingOnAHingeAndThenFallPastAPin) {
  for (const auto& paths : {kBar, kRing}) {
    for (const float mirror : {1.0f, -1.0f}) {
      const Vec2 pivot = kDrill * mirror;
      auto& screw = AddPin(pivot);
      const Board board = AddBoard(paths, {0, 0});
      // A negative x scale mirrors the board and reverses the winding of its paths. The anchor
      // below stays kDrill because it is given in the board's own space.
      board.node.SetLocalScale({mirror, 1, 1});
      board.hinge.SetAnchor(kDrill);
      board.hinge.SetEnabled(true);
      Run(10);
      // After ten damped seconds the board hangs straight down from its hole. Comparing through
      // DeltaDegrees lets -90 match an angle given as 270.
      EXPECT_NEAR(DeltaDegrees(90 * mirror, board.node.Euler().z), 0, 2);
      EXPECT_LT(glm::distance(Vec2(board.node.ToWorld({kDrill, 0})), pivot), 0.01);

      int knocks = 0;
      auto& obstacle = AddPin(pivot + Vec2(0.6f, -5));
      obstacle.onEnter = {&obstacle, [&](Collider2D&) { ++knocks; }};
      // Both must go before the board can fall: the hinge holds it, and the pin still stands in
      // its hole.
      screw.node().Destroy();
      board.hinge.SetEnabled(false);
      Run(6);
      EXPECT_GT(knocks, 0);
      EXPECT_LT(board.node.Position().y, -12);
      board.node.Destroy();
      obstacle.node().Destroy();
    }
  }
}

TEST_F(Physics, TheMotorTurnsClockwiseForAPositiveSpeedAlsoWithTheColliderOff) {
  const Board board = AddBoard(kBar, {0, 0});
  // Turning by 30 degrees would press the bar's left half against this pin, so reaching the angle
  // shows that the disabled collider is out of play.
  AddPin({0, -0.8f});
  board.body.SetGravityScale(0);
  board.collider.SetEnabled(false);
  board.hinge.SetAnchor(kDrill);
  board.hinge.SetEnabled(true);
  board.hinge.SetMotor(-60, 1e4);
  board.hinge.SetUseMotor(true);
  Run(0.5);
  // Motor speed counts clockwise but z counts counter-clockwise: -60 for half a second gives +30.
  // Then 120 for half a second takes off 60, and -30 reads as 330.
  EXPECT_NEAR(board.node.Euler().z, 30, 0.5);
  board.hinge.SetMotor(120, 1e4);
  Run(0.5);
  EXPECT_NEAR(board.node.Euler().z, 330, 0.5);
}

TEST_F(Physics, AHeldBodyStopsAndLayersDecideWhatItRestsOn) {
  world.ClearLayerMatrix();
  // After clearing the matrix, this is the one pair of layers that collides.
  world.LetLayersCollide(25, 1);
  // The pins reach out to x = 0.88, short of the drill hole that begins at 0.96, so they carry the
  // solid part of the bar.
  AddPin({-0.6f, -2}).SetLayer(1);
  AddPin({0.6f, -2}).SetLayer(1);
  const Board board = AddBoard(kBar, {0, 0});
  board.collider.SetLayer(25);
  AddBoard(kBar, {9, 0});  // keeps the solver running
  Run(0.2);
  // The board is already falling at this point, so the exact comparison below also shows that its
  // speed is dropped.
  board.body.SetType(BodyType::Kinematic);
  const Vec3 held = board.node.Position();
  Run(1);
  EXPECT_EQ(board.node.Position(), held);

  board.body.SetType(BodyType::Dynamic);
  Run(3);
  // The centre rests above the pins by the pin radius plus half the bar's height: -2 + 0.28 + 0.45
  // = -1.27.
  EXPECT_NEAR(board.node.Position().y, -2 + 0.28 + 0.45, 0.03);
  // Layer 14 does not collide with layer 1, and the change must also end the contact the board is
  // resting on.
  board.collider.SetLayer(14);
  Run(1);
  EXPECT_LT(board.node.Position().y, -4);
}

TEST_F(Physics, QueriesSeeThisTicksMovesAndReportEachColliderOnce) {
  const Board board = AddBoard(kBar, {0, 0});
  auto& sensor = board.node.Child().At(kDrill.x, 0).Add<CircleCollider2D>();
  sensor.radius = 0.3f;
  sensor.SetLayer(15);
  // A radius of 0.24 stays within the hole and meets only the sensor, while 0.42 reaches past its
  // half width of 0.34 to the bar.
  EXPECT_THAT(world.OverlapCircle(kDrill, 0.24f), ElementsAre(&sensor));
  EXPECT_THAT(world.OverlapCircle(kDrill, 0.42f), ElementsAre(&board.collider, &sensor));

  // No tick runs between this move and the queries. The turn brings the sensor to (5, 1.3) and the
  // bar's long sides to x = 4.55 and 5.45.
  board.node.At(5, 0).Turned(90);
  EXPECT_THAT(world.OverlapPoint(kDrill), IsEmpty());
  EXPECT_THAT(world.OverlapPoint({5, 0.5f}), ElementsAre(&board.collider));
  // Hits come nearest first. The ray starts inside the sensor and meets the bar 0.34 further down,
  // where the hole ends.
  EXPECT_THAT(world.RaycastAll({5, 1.3f}, {0, -9}, 1), ElementsAre(&sensor, &board.collider)) << "from inside";
  // This ray ends at x = 4.5, just short of the bar. The next one reaches 4.8, past the sensor's
  // edge at 4.7, and its layer mask leaves out the bar it crosses.
  EXPECT_THAT(world.RaycastAll({4, 1.3f}, {1, 0}, 0.5f), IsEmpty());
  EXPECT_THAT(world.RaycastAll({4, 1.3f}, {1, 0}, 0.8f, LayerBit(15)), ElementsAre(&sensor));

  board.node.Scaled(0);
  EXPECT_THAT(world.OverlapCircle({5, 0}, 9), IsEmpty());
  // Stepping a board of zero size must not raise an error, which the fixture checks at the end.
  Run(0.1);
}

TEST_F(Physics, ATriggerReportsAHeldBodyEnteringAndLeaving) {
  std::string log;
  Node& area = engine.scene().Build("Area", [&](Node& node) {
    auto& trigger = node.Add<CircleCollider2D>();
    trigger.isTrigger = true;
    trigger.onEnter = {&node, [&](Collider2D&) { log += "in "; }};
    trigger.onExit = {&node, [&](Collider2D&) { log += "out "; }};
  });
  const Board board = AddBoard(kBar, kDrill);
  board.body.SetType(BodyType::Kinematic);
  Run(0.1);
  board.node.At(0, 3);
  Run(0.1);
  board.node.At(0, 0);
  Run(0.1);
  // Switching off the area counts as leaving it, which gives the last "out".
  area.SetActive(false);
  Run(0.1);
  EXPECT_EQ(log, "in out in out ");
}

TEST_F(Physics, AContactIsReportedOnceAndMayDestroyItsOwnNode) {
  const Board floor = AddBoard(kBar, {0, -1});
  floor.body.SetType(BodyType::Kinematic);
  const Board board = AddBoard(kBar, {0, 0});
  // The reference turns false once the node is gone, so it can be tested at the end, when board's
  // own references may no longer be used.
  const Ref<Node> fallen = board.node;
  int contacts = 0;
  board.collider.onEnter = {&board.node, [&](Collider2D&) {
                              ++contacts;
                              fallen->SetActive(false);
                              fallen->Destroy();
                            }};
  // The ring drops onto the same spot and would cause a second report if the board were still
  // there.
  AddBoard(kRing, {0, 3});
  Run(2);
  EXPECT_EQ(contacts, 1);
  EXPECT_FALSE(fallen);
}

TEST_F(Physics, APileUpPlaysAlikeWhateverCameBeforeIt) {
  const auto play = [&] {
    std::vector<Node*> nodes;
    for (int i = 0; i < 8; ++i) nodes.push_back(&AddPin({i * 1.3f - 4.5f, -3 - i % 2}).node());
    for (int i = 0; i < 8; ++i) nodes.push_back(&AddBoard(i % 3 ? kBar : kRing, {i % 4 - 1.5f, i * 3}).node);
    Run(4);
    std::vector<Vec3> places;
    for (Node* node : nodes) {
      places.push_back(node->Position());
      node->Destroy();
    }
    // Destroyed nodes go at the end of a tick, so this clears the first run's bodies before the
    // next is built.
    engine.Tick();
    return places;
  };
  // With this pin the world is never empty between the runs, so equal results cannot rest on
  // starting from a fresh one.
  AddPin({30, 0});  // outlives both runs
  const auto first = play();
  engine.Tick();
  // Positions are compared exactly, so even a change in the order in which contacts are solved
  // could show up here.
  EXPECT_EQ(play(), first);
}

}  // namespace
}  // namespace quillon
