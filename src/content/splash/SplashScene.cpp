/*
 * Builds the splash scene: a breathing logo over rays, a progress bar with its text, and a test
 * button for developers. The Splash component gets the bar, the text and the screw's top picture,
 * and moving them on is left to it.
 */
#include "content/Registry.h"
#include "content/kit/Logo.h"
#include "content/kit/Screen.h"
#include "core/startup/Splash.h"
#include "core/startup/StrategyBtn.h"
#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "screens/widgets/DoScale.h"

namespace quillon {
namespace {

void BuildSplash(Node& root) {
  auto& splash = root.Add<Splash>();
  Node& screen = kit::Screen(root).panel;
  splash.screen = screen;

  kit::Rays(screen, 1500, {1, 1, 1, 0.55f}).At(0, 300);
  auto& breath = kit::Logo(screen).At(0, 300).Scaled(1.35f).node().Add<DoScale>();
  breath.minScale = 0.99f;
  breath.maxScale = 1.02f;

  Node& progress = screen.Child("Progress").Anchored(anchor::kBottom).At(0, 400);
  const kit::PicturePiece fill = kit::Bar(progress, {0, 0}, {780, 64}, true);
  // Pinned and pivoted at its left end, the fill changes length only to the right. Full, it is 768
  // long, which leaves 6 at each end of the 780 bar.
  splash.bar = fill.Anchored(anchor::kLeft).Pivoted(anchor::kLeft).At(6, 0).Sized(768, 52);
  splash.progressText = kit::Lettering(progress).Font(54).Outlined(kit::Green).At(0, -105);

  // The screw rides on the end of the bar.
  Node& screw = fill.node().Child("Screw").Anchored(anchor::kRight).At(-16, 0).Scaled(1.5f);
  kit::Picture(screw, "Screw/螺丝皮肤/螺丝1/螺丝顶1");
  kit::Picture(screw, "Screw/螺丝皮肤/螺丝1/螺丝顶2");
  // Only the last of the three stacked pictures goes to the splash; the two before it are not
  // kept.
  splash.screw_bar = kit::Picture(screw, "Screw/螺丝皮肤/螺丝1/螺丝顶3");

  // The group switch exists only where the platform's settings allow developer controls, so other
  // players never get the node.
  if (Engine::Current().platform().Settings().DeveloperControls()) {
    const kit::ButtonPiece group = kit::Button(screen, kit::Grey, "").Anchored(anchor::kTop).At(0, -120);
    group.Caption().node().name = "Text";
    auto& strategy = group.node().Add<StrategyBtn>();
    strategy.testName = "LevelOrderPlayer";
    strategy.groupCount = 4;
  }
}

}  // namespace

void RegisterSplash(Templates& templates) { templates.Add("Scenes/Splash", BuildSplash); }

}  // namespace quillon
