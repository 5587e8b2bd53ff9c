/*
 * Raises cutscene events and checks when the overlay covers the screen, when it is gone and when
 * taps get through again. InStart and Out leave a cover, InEnd reveals what lies behind it, and
 * Splash fades from black.
 */
#include "core/EventManager.h"
#include "engine/render/Image.h"
#include "screens/transition/CutsceneHost.h"
#include "support/ScreenTest.h"

namespace quillon {
namespace {

using enum CutscensPopup::MyType;

class TransitionTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    host = panel->Add<CutsceneHost>();
    // Lies under the overlay, so it is listed among the buttons only while taps can reach it.
    kit::Button(*panel, kit::Green).OnTap({"Behind", {}});
  }
  static void Raise(CutscensPopup::MyType kind) { EventManager::TriggerEvent("CutScene", kind, kCutsceneSeconds); }
  bool IsCovered() const {
    const Ref<CutscensPopup> overlay = host->cutscensPopup;
    return overlay && overlay->bgCG->node().LocalScale().x == 1 && overlay->bgCG_Icon->node().LocalScale().x == 0;
  }

  Ref<CutsceneHost> host;
};

TEST_F(TransitionTest, ARevealNeedsACoverAndTakesAllTapsUntilItHasEnded) {
  Raise(InEnd);
  EXPECT_FALSE(host->cutscensPopup);

  Raise(InStart);
  EXPECT_TRUE(IsCovered());
  Raise(InEnd);
  game.Wait(0.9);
  EXPECT_FALSE(Has(game.Buttons(), "Behind"));
  game.Wait(0.2);
  EXPECT_TRUE(Has(game.Buttons(), "Behind"));
}

TEST_F(TransitionTest, TheFadeFromBlackCutsARevealShort) {
  Raise(Splash);
  game.Wait(0.6);
  Raise(InEnd);
  game.Wait(0.35);
  // 0.35 seconds after InEnd, when a reveal from a full cover would still be running.
  EXPECT_FALSE(host->cutscensPopup);
}

TEST_F(TransitionTest, ACoverIsShutBeforeTheSceneChangesAndOutlastsAnEarlierReveal) {
  Raise(InStart);
  Raise(InEnd);
  game.Wait(0.5);
  Raise(Out);
  game.Wait(1);
  EXPECT_TRUE(IsCovered());
  // Long past the end of the first reveal, which must not take the newer cover away with it.
  game.Wait(5);
  EXPECT_TRUE(IsCovered());
}

}  // namespace
}  // namespace quillon
