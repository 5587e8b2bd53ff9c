#include "engine/ui/Button.h"
#include "engine/ui/PointerRouter.h"
#include "support/GameTest.h"

namespace quillon {
namespace {

/// A window of any shape shows the game as a centred column between 9:21 and 3:4, black around it, and the driver
/// lays the game out as that window does.
class WindowShape : public GameTest, public ::testing::WithParamInterface<glm::ivec2> {
 protected:
  WindowShape() : GameTest({.device = {.size = GetParam()}}) {}
};

TEST_P(WindowShape, EveryButtonStandsInTheColumnThatThePlayerSees) {
  const glm::ivec2 window = GetParam();
  const float width = std::min(window.x, window.y * 3 / 4), height = std::min(window.y, window.x * 21 / 9);
  const float left = (window.x - width) / 2, top = (window.y - height) / 2;
  Visit(12);
  std::vector<std::string> outside;
  for (const Button* button : PointerRouter::ReachableButtons()) {
    const Vec2 at = game.ToPixels({button->node().WorldRect().Center(), 0});
    if (at.x < left || at.x > left + width || at.y < top || at.y > top + height)
      outside.push_back(button->HandlerName());
  }
  EXPECT_THAT(outside, ::testing::IsEmpty());

  // A tap lands where the button is drawn: the gear in the column's top right corner.
  const Button* gear = nullptr;
  for (const Button* button : PointerRouter::ReachableButtons()) {
    if (button->HandlerName() == "OnSettingBtnClick") gear = button;
  }
  ASSERT_NE(gear, nullptr);
  const Vec2 at = game.ToPixels({gear->node().WorldRect().Center(), 0});
  EXPECT_GT(at.x, left + width / 2);
  game.Tap(at);
  AwaitPopup("Setting");
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowShape,
                         ::testing::Values(glm::ivec2{1920, 1080}, glm::ivec2{1200, 1200}, glm::ivec2{1080, 1920},
                                           glm::ivec2{900, 2400}));

}  // namespace
}  // namespace quillon
