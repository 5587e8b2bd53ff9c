/*
 * Checks the order in which nodes, components, scenes, tasks and tweens live and end, by stepping
 * the engine tick by tick. Probes write their callbacks to a trace, tasks count their own steps
 * and tweens are compared with worked-out positions. The rule behind many of the tests is that
 * removal takes effect at the end of a tick, so code that is still running may go on using its
 * node until then.
 */
#include <gmock/gmock.h>

#include "engine/scene/Canvas.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace quillon {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using SceneTest = EngineTest;
using Trace = std::vector<std::string>;

// The trace must be set inside the builder, since OnCreate already writes through the pointer.
struct Probe : Component {
  Trace* trace = nullptr;
  void Note(const char* what) { trace->push_back(node().name + " " + what); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override { Note("frame"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

struct Owner : Component {};

// Never finishes by itself; it ends when its owner is switched off or destroyed. The counter has
// to outlive it.
Task CountEvery(double seconds, int* count) {
  while (true) {
    co_await Seconds(seconds);
    ++*count;
  }
}

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(SceneTest, ComponentsComeToLifeAfterTheirBuilderAndDieAtTheEndOfTheTick) {
  Trace trace;
  const Ref<Node> a = engine.scene().Build("a", [&](Node& root) {
    root.Add<Probe>().trace = &trace;
    root.Child("b").Add<Probe>().trace = &trace;
    root.Child("never shown").Hidden().Add<Probe>().trace = &trace;
  });
  // Destroy comes before the first tick, yet the nodes still get their whole first frame and go
  // when that tick ends. The second tick adds nothing.
  a->Destroy();
  EXPECT_TRUE(a);
  Ticks(2);
  EXPECT_FALSE(a);
  EXPECT_THROW(a->Destroy(), std::logic_error);
  // Callbacks run phase by phase, parent before child, and not node by node. The hidden probe
  // leaves no entry because it never became active.
  EXPECT_THAT(trace, ElementsAre("a create", "b create", "a enable", "b enable", "a first", "b first", "a frame",
                                 "b frame", "a disable", "b disable", "a destroy", "b destroy"));
}

TEST_F(SceneTest, SceneChangesAtTheEndOfTheTickAndAHeldSceneWaits) {
  engine.templates().Add("Scenes/Next", [](Node& root) { root.Child("marker"); });
  const Ref<Node> old = engine.scene().Child();
  const Ref<Node> kept = engine.persistent().Child();
  engine.LoadSceneHeld("Next");
  Ticks(3);
  // Releasing the held scene does not swap it at once; the old one lives until the coming tick
  // ends, while persistent nodes stay.
  engine.ActivateHeldScene();
  EXPECT_TRUE(old);
  Ticks(1);
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
  EXPECT_TRUE(engine.scene().Find("marker"));
  EXPECT_THAT([&] { Instantiate("Prefabs/Nothing", engine.scene()); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("Prefabs/Nothing")));
}

TEST_F(SceneTest, WaitsEndOnWholeTicksAndTasksEndWithTheirOwner) {
  auto& owner = engine.scene().Child().Add<Owner>();
  int halves = 0, tenths = 0, blinks = 0;
  owner.Start(CountEvery(0.5, &halves));
  // 0.1f widened to double is slightly more than 0.1. If that cost a seventh tick per wait, the
  // count after 60 ticks would be 8 and not 10.
  owner.Start(CountEvery(0.1f, &tenths));
  // A wait of zero seconds still takes one tick; otherwise this loop would never give control
  // back.
  const TaskHandle handle = owner.Start(CountEvery(0, &blinks));
  Ticks(60);
  // Switching off ends the tasks for good, so the next 60 ticks leave the counts as they are.
  owner.node().SetActive(false);
  owner.node().SetActive(true);
  Ticks(60);
  EXPECT_THAT((std::vector{halves, tenths, blinks}), ElementsAre(2, 10, 60));
  EXPECT_FALSE(handle.IsRunning());
}

Task FailSoon() {
  co_await NextFrame();
  throw std::runtime_error("boom");
}

Task AwaitFailure(bool* wentOn) {
  // The exception passes from the inner task to the waiting one, which therefore ends here as
  // well.
  co_await FailSoon();
  *wentOn = true;
}

TEST_F(SceneTest, AFailingTaskIsReportedAndTheTickGoesOn) {
  auto& owner = engine.scene().Child().Add<Owner>();
  bool wentOn = false;
  int count = 0;
  owner.Start(AwaitFailure(&wentOn));
  // Started after the failing task, so its count of 1 shows that the same tick went on past the
  // error.
  owner.Start(CountEvery(0, &count));
  Ticks(1);
  EXPECT_FALSE(wentOn);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(engine.LastError(), "boom");
  expectedErrors = 1;
}

Task EndOwnNode(Node* node, int* steps) {
  co_await NextFrame();
  node->Destroy();
  // Destroy only marks the node, so the task runs on to its next wait. There it ends with its
  // owner, and the second step is never counted.
  ++*steps;
  co_await NextFrame();
  ++*steps;
}

TEST_F(SceneTest, AnObjectMayDestroyItselfFromItsOwnTaskOrTween) {
  int steps = 0;
  Node& byTask = engine.scene().Child();
  byTask.Add<Owner>().Start(EndOwnNode(&byTask, &steps));

  Node& byTween = engine.scene().Child();
  Node& survivor = engine.scene().Child();
  tween::Scale(byTween, 2, 0.1).OnComplete(&byTween, [&] { byTween.Destroy(); });
  // Neither callback below may run: the first tween loses its target after 0.1 seconds, and the
  // second reaches its end but its callback belongs to the destroyed node.
  tween::MoveX(byTween, 5, 1).OnComplete(&survivor, [&] { steps += 10; });
  tween::MoveX(survivor, 5, 1).OnComplete(&byTween, [&] { steps += 100; });
  Run(2);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(survivor.Position().x, 5);
}

TEST_F(SceneTest, TweensTakeTheirStartValueWhenTheirDelayEnds) {
  Node& node = engine.scene().Child();
  tween::MoveX(node, 20, 1).SetDelay(0.5).SetEase(Ease::Linear);
  Run(0.25);
  node.At(10, 0);
  Run(0.75);
  // The delay ends at 0.5 with the node at 10, so half a second later it is midway between 10 and
  // 20. A start value read at creation would give 10.
  ExpectNear(node.Position(), {15, 0, 0});
  tween::Kill(node);

  tween::AnchoredY(node, 100, 1).From().SetDelay(0.5);
  // From() makes 100 the start and the current 0 the end, and applies the start even while the
  // delay runs.
  ExpectNear(node.Position(), {15, 100, 0});
  Run(1);
  // Halfway through, the default ease has covered 0.75 of the way, which leaves 25 of 100.
  ExpectNear(node.Position(), {15, 25, 0});
}

TEST_F(SceneTest, LoopsAndSequencesKeepTheirTimes) {
  Node& yoyo = engine.scene().Child();
  Node& stepper = engine.scene().Child();
  int laps = 0;
  tween::MoveX(yoyo, 4, 0.5).SetLoops(4, Loop::Yoyo);
  Sequence(&stepper)
      .Append(tween::MoveX(stepper, 2, 0.25))
      .Join(tween::Scale(stepper, 3, 0.5))
      .Append(tween::MoveX(stepper, 6, 0.5).SetEase(Ease::Linear))
      .AppendCallback([&] { ++laps; })
      .SetLoops(2);
  Run(1.75);
  // At 1.75 the fourth leg, a backward one, is half done. It replays the curve in reverse, so the
  // value is 0.75 * 4 = 3.
  ExpectNear(yoyo.Position(), {3, 0, 0});
  // The joined scale stretches the first step to 0.5, so a lap takes 1 second. At 0.75 of the
  // second lap the move from 2 to 6 is halfway.
  ExpectNear(stepper.Position(), {4, 0, 0});
  EXPECT_EQ(laps, 1);
  Run(0.25);
  ExpectNear(yoyo.Position(), {0, 0, 0});
  EXPECT_EQ(laps, 2);
}

TEST_F(SceneTest, RotationsGoTheWayTheirModeSays) {
  const struct {
    RotateMode mode;
    float start, to, halfway;
  } cases[] = {{RotateMode::Shortest, 10, 330, 350},
               {RotateMode::Beyond360, 10, 330, 170},
               {RotateMode::Beyond360, -720, -450, 135},
               {RotateMode::LocalAxisAdd, 30, -360, 210}};
  for (const auto& c : cases) {
    Node& node = engine.scene().Child().Turned(c.start);
    tween::LocalRotate(node, {0, 0, c.to}, 1, c.mode).SetEase(Ease::Linear);
    Run(0.5);
    EXPECT_NEAR(node.LocalEuler().z, c.halfway, 0.01) << c.start << " to " << c.to;
  }
  // The set includes 90 degrees about x, where the other two angles turn about the same axis and
  // are easily mixed up.
  for (const Vec3 angles : {Vec3(330, 0, 10), Vec3(90, 0, 0), Vec3(0, 270, 0), Vec3(20, 130, 250)}) {
    EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f);
  }
}

TEST_F(SceneTest, AnchoredNodesFollowTheScreenAndReparentingKeepsTheWorldPose) {
  Node& screen = engine.scene().Child();
  screen.Add<Canvas>().FitToScreen();
  Node& panel = screen.Child().Stretched();
  panel.SetOffsetMin({0, 120});
  Node& foot = panel.Child().Anchored(anchor::kBottomRight).At(-40, 80);
  // With a screen 1080 wide and 1920 high, the foot is at (1040, 120 + 80). That is (500, -760)
  // from the centre, at 100 units to one world unit.
  ExpectNear(foot.Position(), {5, -7.6f, 0});

  platform.SetScreenSize({540, 1260});
  Ticks(1);
  // The width stays at 1080 units, so the taller screen counts as 2520 high: 200 - 1260 = -1060.
  ExpectNear(foot.Position(), {5, -10.6f, 0});

  foot.SetParent(engine.scene().Child().At(1, 2).Turned(90).Scaled(2));
  ExpectNear(foot.Position(), {5, -10.6f, 0});
  ExpectNear(foot.WorldScale(), Vec3(0.01f));
}

}  // namespace
}  // namespace quillon
