/*
 * Runs a rotation through its delay, loops and closing turn, then stops a second run early to see
 * where it lands.
 */
#include "screens/menus/GUIRotateSeqenceAnimation.h"
#include "support/ScreenTest.h"

namespace quillon {
namespace {

using RotateSequenceTest = ScreenTest;

TEST_F(RotateSequenceTest, LoopsAfterItsDelayThenSettlesAndStopJumpsToTheEnd) {
  Node& node = panel->Build("Turning", [](Node& built) {
    auto& animation = built.Add<GUIRotateSeqenceAnimation>();
    animation.allSequence = {{.rotateValue = {0, 0, 40}, .duration = 0.2},
                             {.rotateValue = {0, 0, 90}, .duration = 0.2}};
    animation.delay = animation.interval = 0.5;
    animation.isLoop = animation.finishToCompleteRotate = true;
    animation.loops = 2;
    animation.completeSequence = {.rotateValue = {0, 0, 10}, .duration = 0.2};
  });
  // The delay ends at 0.5 and the first loop at 0.9, so 1.2 falls in the pause at 90. The second
  // loop runs from 1.4 to 1.8, and after another pause the closing turn has reached 10 by 2.7.
  for (const auto& [wait, angle] : {std::pair{0.4, 0}, {0.8, 90}, {0.9, 90}, {0.6, 10}}) {
    game.Wait(wait);
    EXPECT_NEAR(node.Euler().z, angle, 0.01);
  }

  auto& animation = *node.Get<GUIRotateSeqenceAnimation>();
  animation.Play();
  game.Wait(0.1);
  float stoppedAt = 0;
  // Still within the delay, yet the callback runs inside Stop and already sees the last angle of
  // the sequence.
  animation.Stop([&] { stoppedAt = node.Euler().z; });
  EXPECT_NEAR(stoppedAt, 90, 0.01);
}

}  // namespace
}  // namespace quillon
