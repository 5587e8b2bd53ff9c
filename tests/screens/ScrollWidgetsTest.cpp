/*
 * Exercises three moving widgets: scrolling a list to an item, a carousel that snaps to its items,
 * and a walker that pauses on a spline. Each test builds its widget on the panel, starts a
 * movement, waits for it to end and compares the position with one worked out from the sizes
 * given. Inputs that leave nowhere to go must keep the view still.
 */
#include "engine/tween/Animator.h"
#include "engine/tween/Spline.h"
#include "engine/ui/ScrollRect.h"
#include "screens/widgets/scroll/CustomSplineAnimate.h"
#include "screens/widgets/scroll/DampScroll.h"
#include "screens/widgets/scroll/ScrollRectExtensions.h"
#include "support/ScreenTest.h"

namespace quillon {
namespace {

using ScrollWidgetsTest = ScreenTest;

TEST_F(ScrollWidgetsTest, ScrollToItemReachesItsTargetOrLeavesTheViewAlone) {
  using ScrollRectExtensions::ScrollToItem;
  ScrollRect& list = kit::ScrollView(*panel, {400, 400}, 1400);
  ScrollToItem(list, 0.35f, 0.05f);
  // The call itself makes the first step, before any tick: 0.05 of the 0.65 to travel is 0.0325.
  EXPECT_NEAR(list.VerticalNormalizedPosition(), 1 - 0.0325, 1e-4);
  game.Wait(0.5);
  EXPECT_NEAR(list.VerticalNormalizedPosition(), 0.35, 1e-4);

  list.horizontal = true;
  list.content->SetSize({2000, 1400});
  // Item 1 of 5 starts at 400 of the 1600 units that can scroll, which is 0.25. The height must
  // stay at 0.35.
  ScrollToItem(list, 1, 5, 0.2f);
  game.Wait(0.3);
  // A single item leaves no distance to divide, so the view has to stay at 0.25.
  ScrollToItem(list, 0, 1, 0.2f);
  game.Wait(0.3);
  EXPECT_NEAR(list.NormalizedPosition().x, 0.25, 1e-4);
  EXPECT_NEAR(list.NormalizedPosition().y, 0.35, 1e-4);

  // The content is shorter than the view, so there is nothing to scroll.
  ScrollRect& shortList = kit::ScrollView(*panel, {400, 400}, 300);
  ScrollToItem(shortList, 3, 5, 0.2f);
  game.Wait(0.3);
  EXPECT_EQ(shortList.content->AnchoredPosition(), Vec2(0));
}

TEST_F(ScrollWidgetsTest, ACarouselSettlesInTheDirectionOfTheDragAndStopsAtItsEnds) {
  auto& carousel = *panel
                        ->Build("Carousel",
                                [](Node& view) {
                                  kit::Fill(view.Sized(400, 200), kWhite).Blocking();
                                  auto& scroll = view.Add<DampScroll>();
                                  scroll.content = view.Child().Sized(1200, 200);
                                  scroll.leftBtn = view.Child();
                                  scroll.rightBtn = view.Child();
                                  for (int x = 0; x < 1200; x += 200)
                                    scroll.items.emplace_back(
                                        scroll.content->Child().At(static_cast<float>(x), 0).Add<DampScrollItem>());
                                })
                        .Get<DampScroll>();
  game.Tick();

  const struct {
    int from;
    float drag;
    int to;
  } cases[] = {{1, -100, 2}, {2, 100, 1}, {2, -30, 2}, {0, 300, 0}, {3, -500, 4}};
  for (const auto [from, drag, to] : cases) {
    SCOPED_TRACE(drag);
    carousel.Orientation(from);
    game.Drag({540, 960}, {540 + drag, 960});
    game.Wait(0.4);
    EXPECT_EQ(carousel.selectItem(), carousel.items[to]);
    EXPECT_FLOAT_EQ(carousel.content->AnchoredPosition().x, -200.0f * to);
    EXPECT_EQ(carousel.leftBtn->IsActive(), to != 0);
    EXPECT_EQ(carousel.rightBtn->IsActive(), to != 4);
  }
  // The carousel rests at its last stop, so the turn right must not count. If it did, the turn
  // left would end at -800 instead of -600.
  carousel.TurnRight();
  carousel.TurnLeft();
  game.Wait(0.4);
  EXPECT_FLOAT_EQ(carousel.content->AnchoredPosition().x, -600);
}

TEST_F(ScrollWidgetsTest, ASplineWalkerPausesExactlyAtItsStopOnEveryLap) {
  Ref<Spline> spline;
  Ref<Animator> animator;
  Ref<Node> walker;
  panel->Build("Track", [&](Node& track) {
    spline = track.Add<Spline>();
    spline->knots = {{-200, 0, 0}, {0, 200, 0}, {200, 100, 0}, {-100, -200, 0}};
    animator = track.Add<Animator>();
    // Left off so that the animator plays only when the walker's stop starts it, which is what the
    // loop below waits for.
    animator->playOnEnable = false;
    animator->clips = {{"wave", {{track.Child(), AnimationClip::Track::kX, {{0, 0}, {1, 1}}}}}};
    walker = track.Child();
    auto& lap = walker->Add<CustomSplineAnimate>();
    lap.spline = spline;
    lap.stopPoints = {{.time = 0.5f, .duration = 2, .animation = animator}};
  });
  // The second lap shows that the stop works again. The pause lasts 2 seconds, so 1.9 is still
  // inside it and 2.1 is past it.
  for (int lap = 0; lap < 2; ++lap) {
    Await([&] { return animator->IsPlaying(); }, "the stop");
    game.Wait(1.9);
    EXPECT_NEAR(glm::distance(walker->Position(), spline->PositionAt(0.5f)), 0, 1e-4);
    // A product of 1 means that the walker's forward axis points along the track.
    EXPECT_NEAR(glm::dot(walker->Rotation() * Vec3(0, 0, 1), spline->TangentAt(0.5f)), 1, 1e-4);
    game.Wait(0.2);
    EXPECT_GT(glm::distance(walker->Position(), spline->PositionAt(0.5f)), 0.5);
  }
}

}  // namespace
}  // namespace quillon
