/*
 * Plays small made-up stages with real taps and checks how boards, screws, holes and keys behave
 * together. Layout collects a stage as JSON, Pieces::Play writes it in place of stage 22 and
 * enters that stage, and the tests then tap holes and let time pass. Everything must be laid out
 * before Play, since the text is taken there. Tests address holes by the index Layout answered,
 * and boards by their order of layout. The determinism test compares whole runs, and the last one
 * uses a taller screen.
 */
#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "core/PropType.h"
#include "core/ShareClass.h"
#include "engine/render/SpriteRenderer.h"
#include "play/control/GameManagerBase.h"
#include "play/panel/GamePanelBase.h"
#include "play/pieces/Block.h"
#include "play/pieces/Hole.h"
#include "play/pieces/Key.h"
#include "play/pieces/Layers.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

namespace quillon {
namespace {

using nlohmann::json;

json Point(Vec2 at) { return {{"x", at.x}, {"y", at.y}}; }

/// A stage made up for one test. A bar at the top, which nobody touches, keeps it from being won.
class Layout {
 public:
  // Takes board 0 and holes 0 and 1, so what a test adds starts at board 1 and hole 2.
  Layout() { Bar({-1.5f, 5}, {1.5f, 5}, 7); }

  /// These three answer the index of the hole.
  int Empty(Vec2 at) {
    stage_["holes"].push_back({{"pos", Point(at)}});
    return static_cast<int>(stage_["holes"].size()) - 1;
  }
  int Screw(Vec2 at) {
    stage_["screwIndexs"].push_back(Empty(at));
    return stage_["screwIndexs"].back();
  }
  // The key lies at the second point and belongs to the hole at the first, which is where it flies
  // once freed.
  int EmptyWithKey(Vec2 at, Vec2 key) {
    const int index = Empty(at);
    stage_["holes"][index]["key"] = {{"type", 0}, {"pos", Point(key)}};
    return index;
  }
  /// A bar screwed on at both ends, with further holes drilled that far from its middle. Answers the two screws.
  std::pair<int, int> Bar(Vec2 from, Vec2 to, int layer = 0, const std::vector<float>& drilled = {}) {
    // Hole positions are relative to the bar's middle and lie along its length before it is
    // turned. From (-1.5, 2) to (1.5, 2) half is 1.5, the holes sit at -1.5 and 1.5, and the wood
    // is 3.9 by 0.9, which leaves 0.45 beyond each screw.
    const float half = glm::distance(from, to) / 2;
    json holes{Point({-half, 0}), Point({half, 0})};
    for (const float x : drilled) holes.push_back(Point({x, 0}));
    stage_["blocks"].push_back({{"name", "bar"},
                                {"layer", layer},
                                {"pos", Point((from + to) / 2.0f)},
                                {"size", Point({2 * half + 0.9f, 0.9f})},
                                {"rot", glm::degrees(std::atan2(to.y - from.y, to.x - from.x))},
                                {"holes", holes}});
    // Braces evaluate from left to right, so the screw at the start gets the lower index.
    return {Screw(from), Screw(to)};
  }
  // Adds the wood only. Unlike with Bar, the caller sets the screws and must place them where the
  // holes end up.
  void Board(json board) { stage_["blocks"].push_back(std::move(board)); }
  json& LastBoard() { return stage_["blocks"].back(); }
  std::string Text() const { return stage_.dump(); }

 private:
  json stage_;
};

// The level has to be in the preferences before the launch. The 4 s at the end pass before a test
// makes its first tap.
void EnterStage22(Driver& game) {
  game.prefs().SetInt("Level", 22);
  game.prefs().SetInt("Level_Reward", 12);
  game.Launch();
  ASSERT_TRUE(game.WaitUntil([&] { return game.Scene() == "Home"; }));
  ShareClass::GoGame();
  game.Wait(4);
}

// TempDir comes first among the bases because they are built in that order, and GameTest's options
// already need its path.
class Pieces : private TempDir, public GameTest {
 protected:
  explicit Pieces(glm::ivec2 screen = {1080, 1920}) : GameTest({.device = {.assetsDir = Path(), .size = screen}}) {}

  void Play() {
    Write("Level/Level_22.json", layout.Text());
    EnterStage22(game);
  }
  static Hole& HoleAt(int index) { return *GamePanelBase::holes.at(index); }
  GamePanelBase& panel() { return *game.engine().scene().GetInChildren<GamePanelBase>(); }
  /// The first that the test laid out.
  Block& Board(int index = 0) { return *panel().blocks.at(index + 1); }
  void Tap(int hole) { game.TapWorld(HoleAt(hole).node().Position()); }
  /// Answers whether the screw went.
  bool Move(int from, int to) {
    Tap(from);
    Tap(to);
    return HoleAt(to).hasScrew;
  }
  void ExpectPose(Vec2 position, float angle) {
    EXPECT_LT(glm::distance(Vec2(Board().node().Position()), position), 1e-3);
    // Compares the turn between the angles, since one pose can be written with different numbers,
    // such as -60 and 300.
    EXPECT_NEAR(DeltaDegrees(Board().Angle(), angle), 0, 0.05);
  }

  Layout layout;
};

TEST_F(Pieces, TwoPinsHoldOneSwingsAndNoneFallsAlsoWhenMirrored) {
  const auto [left, right] = layout.Bar({-1.5f, 2}, {1.5f, 2});
  layout.LastBoard()["scale"] = {{"x", -1}, {"y", 1}, {"z", 1}};
  const int spare = layout.Empty({3.5f, 4});
  const int other = layout.Empty({-3.5f, 4});
  const int keyHole = layout.EmptyWithKey({3.5f, -4}, {-1.5f, -4});
  Play();
  ExpectPose({0, 2}, 0);

  ASSERT_TRUE(Move(right, spare));
  game.Wait(6);
  // With the right pin gone the board hangs straight down from the left one, its middle half a
  // bar, 1.5, away from it. Its wood then ends 3.45 below the pin at y = 2, thus at -1.45, well
  // clear of the key at -4.
  EXPECT_NEAR(DeltaDegrees(Board().Angle(), -90), 0, 6);
  EXPECT_NEAR(glm::distance(Board().node().Position(), HoleAt(left).node().Position()), 1.5, 0.01);
  const Ref<Key> key = game.engine().scene().GetInChildren<Key>();
  EXPECT_FALSE(key->unlock);

  ASSERT_TRUE(Move(left, other));
  Await([&] { return key->unlock; }, "the board to touch the key");
  // On its way it passes over the boards, never under them.
  for (const Ref<Block>& board : panel().blocks) {
    if (board) EXPECT_GT(key->sr->sortingOrder, board->sr->sortingOrder);
  }
  game.Wait(0.95);
  EXPECT_LT(glm::distance(key->node().Position(), HoleAt(keyHole).node().Position()), 1);
  game.Wait(2);
  // The key's object is gone by now, which empties the reference, while the fallen board is merely
  // switched off.
  EXPECT_FALSE(key);
  EXPECT_FALSE(Board().node().IsActive());
  EXPECT_EQ(GameManagerBase::completeCount, 1);
}

TEST_F(Pieces, AKeyFliesOnlyOnceABoardThatReallyTouchesItMoves) {
  // One key lies in the ring's opening, the other under a bar's solid wood.
  layout.Screw({0, -1.29f});
  // The ring's two screws, matching the holes given below.
  layout.Screw({0, 1.29f});
  layout.Board({{"name", "0_ring"},
                {"layer", 1},
                {"pos", Point({0, 0})},
                {"size", Point({3.72f, 3.72f})},
                {"holes", {Point({0, -1.29f}), Point({0, 1.29f})}}});
  const int inRing = layout.EmptyWithKey({3.5f, -6}, {0, 0});
  const auto [left, right] = layout.Bar({-4, -3.5f}, {-1, -3.5f});
  const int underBar = layout.EmptyWithKey({-3.5f, -6}, {-2.5f, -3.5f});
  const int spare = layout.Empty({3.5f, 3});
  Play();
  game.Wait(3);
  // Finds a key by the hole it belongs to, and answers an empty reference if it has already left.
  const auto keyOf = [&](int hole) {
    for (const auto& key : panel().keys) {
      if (key && key->hole == &HoleAt(hole)) return key;
    }
    return Ref<Key>();
  };
  const Ref<Key> ringKey = keyOf(inRing);
  const Ref<Key> barKey = keyOf(underBar);
  ASSERT_TRUE(ringKey && barKey) << "no key may leave during the intro";
  EXPECT_FALSE(ringKey->unlock);
  EXPECT_FALSE(barKey->unlock);

  // Frees the end at (-1, -3.5), so the bar turns about its other end and its wood moves across
  // the key under its middle.
  ASSERT_TRUE(Move(right, spare));
  Await([&] { return barKey->unlock; }, "the swinging bar to take its key along");
  game.Wait(3);
  EXPECT_FALSE(barKey);
  EXPECT_TRUE(ringKey) << "the ring has not moved";
}

TEST_F(Pieces, AHoleTakesAScrewOnlyIfNoWoodIsInTheWay) {
  // The bar's middle is at 0, so the drilled positions are world positions too. An offset of 0.04
  // must pass and one of 0.08 must not, which puts the tolerance between them. The last hole lies
  // 1 below the middle line, beyond the 0.45 of wood.
  layout.Bar({-4, 0}, {4, 0}, 0, {-2.5f, -1, 0.5f});
  const struct {
    const char* what;
    int hole;
    bool free;
  } cases[] = {
      {"under solid wood", layout.Empty({2.5f, 0}), false},
      {"under a drilled hole that is 0.08 off", layout.Empty({-2.42f, 0}), false},
      {"under a drilled hole that is 0.04 off", layout.Empty({-0.96f, 0}), true},
      {"well clear of a drilled hole", layout.Empty({0.5f, -1}), true},
  };
  int screw = layout.Screw({0, 3});
  Play();
  for (const auto& [what, hole, free] : cases) {
    EXPECT_EQ(HoleAt(hole).wasHide, !free) << what;
    EXPECT_EQ(Move(screw, hole), free) << what;
    game.Wait(0.5);
    // The third case drives the screw through a drilled hole, which pins the bar a third time. The
    // next move takes that pin out again.
    EXPECT_EQ(Board().holes.size(), hole == cases[2].hole ? 3 : 2) << what;
    if (free) screw = hole;
  }
  ExpectPose({0, 0}, 0);
}

TEST_F(Pieces, AScrewDrivenThroughASwingingBoardSnapsItBackAndPinsIt) {
  const auto [left, right] = layout.Bar({-1.5f, 2}, {1.5f, 2});
  const int spare = layout.Empty({3.5f, 4});
  const int second = layout.Screw({-3.5f, 4});
  Play();
  ASSERT_TRUE(Move(right, spare));
  // Lifts the second screw beforehand, so that a single tap can drive it in at the moment the
  // board has sagged enough.
  Tap(second);
  Await([&] { return DeltaDegrees(Board().Angle(), 0) > 1.2f; }, "the board to sag");
  Tap(right);
  ASSERT_TRUE(HoleAt(right).hasScrew);
  game.Wait(1);
  EXPECT_FALSE(Board().isDynamic());
  // The board must return to its exact starting pose, not stay at the angle where the screw caught
  // it.
  ExpectPose({0, 2}, 0);
}

// A bar standing on its lower pin has its weight right above it and is slow to tip. The new pin
// must arrive after the old screw has let go and before the board moves.
TEST_F(Pieces, ASecondPinThatArrivesWhileAnUprightBoardHesitatesStillHoldsIt) {
  const auto [low, high] = layout.Bar({0, -1.5f}, {0, 1.5f});
  const int spare = layout.Empty({3.5f, 4});
  const int second = layout.Screw({-3.5f, 4});
  Play();
  ASSERT_TRUE(Move(high, spare));
  Tap(second);
  Await([&] { return Board().holes.size() == 1; }, "the screw to let go");
  Tap(high);
  game.Wait(2);
  EXPECT_FALSE(Board().isDynamic());
  ExpectPose({0, 0}, 90);
}

TEST_F(Pieces, ABoardPassesAScrewAtItsVeryEdgeAndLandsOnTheNext) {
  const auto [left, right] = layout.Bar({-1.5f, 2}, {1.5f, 2});
  // The wood's lower edge is at 2 - 0.45 = 1.55, so the centre of this hole lies 0.3 outside it.
  const int grazed = layout.Empty({0.5f, 1.25f});
  const int spare = layout.Empty({3.5f, 4});
  const int loose = layout.Screw({-3.5f, 4});
  layout.Screw({-0.9f, -0.5f});
  Play();
  ASSERT_TRUE(Move(loose, grazed));
  game.Wait(1);
  EXPECT_TRUE(layers::IsRaised(Board().pc2d->Layer()));

  ASSERT_TRUE(Move(right, spare));
  game.Wait(5);
  EXPECT_FALSE(layers::IsRaised(Board().pc2d->Layer()));
  // From the left pin the lower screw lies 0.6 to the right and 2.5 down, a direction of about
  // 283.5 degrees. Half the bar's width and the screw's own size hold the bar further up, near
  // 300.
  EXPECT_NEAR(Board().Angle(), 300, 8) << "resting on the lower screw";
}

TEST_F(Pieces, ASeatedScrewIsCentredOnItsHoleHoweverItGotThere) {
  const int first = layout.Screw({-2, 0});
  const int second = layout.Screw({0, 0});
  const int spare = layout.Empty({2, 0});
  Play();
  // Waits for the motion to end, then checks that the nut is centred, the thread is fully in and
  // the shared animation flag is down. A sequence cut short could leave any of these behind.
  const auto expectSeated = [&](int index, const char* how) {
    game.Wait(0.5);
    const Hole& hole = HoleAt(index);
    EXPECT_TRUE(hole.screwTrs->IsActive()) << how;
    EXPECT_LT(glm::distance(hole.nutTrs->Position(), hole.node().Position()), 1e-4) << how;
    EXPECT_EQ(hole.thread->material->GetFloat("_Min"), 1) << how;
    EXPECT_FALSE(Hole::isAnimShow) << how;
  };
  expectSeated(first, "set in");
  Tap(first);
  game.Wait(1.3);
  Tap(first);
  expectSeated(first, "put back in mid-wobble");
  Tap(first);
  Tap(second);
  expectSeated(first, "dropped for another");
  // The first of these taps sends the lifted second screw here, the next two lift it and put it
  // back before it has settled.
  Tap(spare);
  Tap(spare);
  Tap(spare);
  expectSeated(spare, "lifted and put back while it arrived");
  EXPECT_FALSE(HoleAt(second).screwTrs->IsActive());
  Tap(first);
  EventManager::TriggerEvent("ClickProp", PropType::Screwdriver, true);
  expectSeated(first, "put down by a booster mode in mid-lift");
}

/// Two dozen short bars, many of one layer, and a row of spare holes.
Layout Scaffold() {
  Layout layout;
  for (int i = 0; i < 7; ++i) layout.Empty({1.3f * i - 3.9f, 3.9f});
  for (int i = 0; i < 24; ++i) {
    // Four columns 2.6 apart and six rows 1.3 apart, from (-3.9, 2.6) down to (3.9, -3.9). Bars in
    // the last column are shorter, and every third bar slants and lies on layer 2 or 3 above the
    // flat ones on 0 and 1.
    const Vec2 from{2.6f * (i % 4) - 3.9f, 2.6f - 1.3f * (i / 4)};
    layout.Bar(from, from + Vec2(i % 4 < 3 ? 1.3f : 0.9f, i % 3 ? 0 : -0.65f), i % 3 ? i / 4 % 2 : 2 + i % 2);
  }
  return layout;
}

/// Unscrews the boards from the bottom up, into the first free hole, and answers where they lay after each move.
std::vector<Vec3> PlayBlindly(Driver& game) {
  const auto& boards = game.engine().scene().GetInChildren<GamePanelBase>()->blocks;
  const auto& holes = GamePanelBase::holes;
  std::vector<Vec3> places;
  for (int move = 0; move < 30; ++move) {
    // Searches from the last board back. The scaffold's 25 boards have 50 screws and there are at
    // most 30 moves, so a pinned board is always found.
    const auto pinned = std::find_if(boards.rbegin(), boards.rend(), [](auto& board) { return !board->holes.empty(); });
    const auto free = std::find_if(holes.begin(), holes.end(), [](auto& hole) { return !hole->WasHide(); });
    if (free == holes.end()) break;
    game.TapWorld((*pinned)->holes.front()->node().Position());
    game.TapWorld((*free)->node().Position());
    game.Wait(0.8);
    for (const auto& board : boards) {
      // Boards that have dropped below -8 are left out, so the comparison covers just the part in
      // play.
      if (board->node().Position().y > -8) places.emplace_back(Vec2(board->node().Position()), board->Angle());
    }
  }
  return places;
}

// The plans that prove the stages winnable rely on this. A screen taller than the panel's shows more of the fall,
// and there the boards collide for longer.
TEST(Determinism, TheSameTapsPlayAlikeOnEveryScreenThatShowsAsMuchWithAnySeedAndAfterAReset) {
  const TempDir assets;
  assets.Write("Level/Level_22.json", Scaffold().Text());
  const auto play = [&](HeadlessOptions device, bool afterReset) {
    device.assetsDir = assets.Path();
    Driver game({.device = device});
    EnterStage22(game);
    // Plays a full round first, so that anything the reset fails to restore changes the second
    // round.
    if (afterReset) {
      PlayBlindly(game);
      EventManager::TriggerEvent("ResetByTool_All");
      game.Wait(7.3);
    }
    auto places = PlayBlindly(game);
    // Two runs in which nothing fell would be equal as well, so at least three boards must have
    // been completed.
    EXPECT_GE(GameManagerBase::completeCount, 3) << "too little happened to tell";
    EXPECT_EQ(game.ErrorCount(), 0);
    return places;
  };
  const auto usual = play({}, false);
  // The places are compared exactly, without tolerance: a tiny difference early on could grow into
  // another course of play.
  EXPECT_TRUE(play({.seed = 9, .size = {540, 960}}, false) == usual);
  EXPECT_TRUE(play({.size = {1200, 1600}}, true) == usual);
}

class TallScreen : public Pieces {
 protected:
  // 1080 by 2520 is 9:21, a much taller shape than the 9:16 that Pieces uses otherwise.
  TallScreen() : Pieces({1080, 2520}) {}
};

TEST_F(TallScreen, AFallingBoardStillCollidesWhileItIsInView) {
  // A long bar low on the screen, but well in view, and a short one that falls onto it.
  layout.Bar({-4, -10.5f}, {4, -10.5f});
  const auto [left, right] = layout.Bar({-1, -7}, {1, -7});
  const int spare = layout.Empty({-3, 2});
  const int other = layout.Empty({3, 2});
  Play();
  // Makes sure that the fall starts above the panel's lower edge, so the board has to cross it on
  // its way.
  ASSERT_GT(Board(1).node().Position().y, GamePanelBase::bottomY + 1);
  ASSERT_TRUE(Move(left, spare));
  ASSERT_TRUE(Move(right, other));
  float lowest = Board(1).node().Position().y;
  for (int tick = 0; tick < 120; ++tick, game.Tick()) lowest = std::min(lowest, Board(1).node().Position().y);
  // The lower bar's top is at -10.5 + 0.45 = -10.05, so a middle below -10 means that the wood has
  // gone through.
  EXPECT_GT(lowest, -10.5f + 0.5f) << "it passed through the bar below";
}

}  // namespace
}  // namespace quillon
