/*
 * Drives the hint strips of the game panel through real play and checks where they stand, what
 * they say and how they look. The first fixture works on one strip by calling it directly, the
 * second reaches another through a stuck stage and the settings popups. A strip rests at x = 0
 * when shown and leaves to the negative side, so the tests wait for a slide to end and then
 * compare its position with the limit.
 */
#include "core/language/LanguageService.h"
#include "engine/render/Text.h"
#include "engine/scene/Canvas.h"
#include "play/panel/ErrorShow.h"
#include "support/PlayTest.h"

namespace quillon {
namespace {

/// The strip that undo uses, which nothing else moves while the stage has free holes.
class HintStrip : public PlayTest {
 protected:
  void SetUp() override { Play(4); }

  ErrorShow& strip() { return *controller().baseGP->errorShow_Undo; }
  static float Limit() { return 2 * GamePanelBase::limitX; }
  float X() { return strip().node().Position().x; }
};

TEST_F(HintStrip, ASlideUnderWayRefusesNewSlidesAndOnlyTheFlagFollowsThem) {
  strip().Show(Limit(), "hint_hole", 0.6f);
  // After 0.2 s the 0.6 s slide is still running, so both calls that follow must leave text and
  // motion alone.
  game.Wait(0.2);
  strip().Show(Limit(), "hint_undo", 0.6f);
  strip().AutoShowHide(Limit(), "hint_undo", 2);
  EXPECT_EQ(strip().content->text, Localized("hint_hole"));

  strip().Hide(Limit());
  // The refused hide still clears this flag at once, while IsInScreen goes by where the strip ends
  // up. The two therefore disagree from here on.
  EXPECT_FALSE(strip().IsRealInScreen());
  game.Wait(1);
  EXPECT_NEAR(X(), 0, 1e-4) << "a hide during the slide-in is refused";
  EXPECT_TRUE(strip().IsInScreen()) << "standing in the middle counts as shown";
}

TEST_F(HintStrip, EveryWayOutLeavesTheStripBareAndItsDecorationsDimmed) {
  // The lambdas capture nothing, which lets them convert to plain function pointers.
  const struct {
    const char* name;
    bool leavesByItself;
    void (*leave)(ErrorShow&);
    float endX;  ///< In strip limits.
  } kCases[] = {
      {"hide", false, [](ErrorShow& strip) { strip.Hide(Limit()); }, -1},
      {"forced hide", false, [](ErrorShow& strip) { strip.RealHide(Limit()); }, -1},
      {"by itself", true, [](ErrorShow&) {}, -2},
  };
  for (const auto& leaving : kCases) {
    if (leaving.leavesByItself) {
      strip().AutoShowHide(Limit(), "hint_undo", 2);
    } else {
      strip().Show(Limit(), "hint_undo", 0.6f);
    }
    // One second outlasts the slide-in. Leaving any earlier would be refused, as the test above
    // shows.
    game.Wait(1);
    leaving.leave(strip());
    game.Wait(2.5);
    // A strip told to go stops one limit to the left, and one that leaves by itself stops at two.
    EXPECT_NEAR(X(), leaving.endX * Limit(), 1e-3) << leaving.name;
    EXPECT_FALSE(strip().IsInScreen()) << leaving.name;
    EXPECT_EQ(strip().bg->alpha, 0) << leaving.name;
    for (const auto& group : strip().canvasGroups) EXPECT_FLOAT_EQ(group->alpha, 0.3f) << leaving.name;
  }
}

// Has no SetUp of its own, because the test must choose the stage layout when it calls Play.
class StuckStage : public PlayTest {};

TEST_F(StuckStage, TheHintFollowsALanguageChosenWhileItShows) {
  Play(4, kStuckStage);
  ErrorShow& strip = *controller().baseGP->errorShow_NoIn;
  Await([&] { return strip.IsRealInScreen(); }, "the hint");
  game.Wait(1);
  EXPECT_EQ(strip.content->text, "No free hole left!");

  Press("OnPauseClick");
  AwaitPopup("Setting");
  Press("OnLanguageClick");
  AwaitPopup("Language");
  Press("OnItemClick:5");
  Press("OnOKClcik");
  AwaitPopup("Setting");
  game.Back();
  game.Wait(1);
  // The strip has to outlast both popups, and its text must change in place without another Show.
  EXPECT_TRUE(strip.IsInScreen());
  EXPECT_EQ(strip.content->text, "Kein Loch mehr frei!");
}

}  // namespace
}  // namespace quillon
