#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScrollRect.h"
#include "support/EngineTest.h"

namespace quillon {
namespace {

constexpr Vec2 kMiddle{540, 960};

class UiTest : public EngineTest {
 protected:
  UiTest() { screen.Add<Canvas>().FitToScreen(); }

  static Node& Box(Node& parent, float width, float height) {
    Node& box = parent.Child().Sized(width, height);
    box.Add<Image>().raycastTarget = true;
    return box;
  }
  Button& CountingButton(Node& parent) {
    return Box(parent, 400, 200).Add<Button>().OnTap({"Count", {&screen, [this] { ++clicks; }}});
  }
  void Stroke(Vec2 from, Vec2 to) {
    platform.Input().Press(from);
    Ticks(1);
    for (int step = 1; step <= 10; ++step) {
      platform.Input().Move(glm::mix(from, to, step / 10.0f));
      Ticks(1);
    }
    platform.Input().Release(to);
    Ticks(1);
  }
  void Tap(Vec2 at) { Stroke(at, at); }

  Node& screen = engine.scene().Child();
  int clicks = 0;
};

TEST_F(UiTest, OnlyTheFrontMostThingGetsATapAndOnlyIfTheFingerStaysOnIt) {
  Node& button = CountingButton(screen).node();
  Tap(kMiddle);
  Stroke(kMiddle, {0, 0});
  EXPECT_EQ(clicks, 1);

  Node& mask = Box(screen, 1080, 1920);
  Tap(kMiddle);
  EXPECT_TRUE(PointerRouter::ReachableButtons().empty());
  button.Add<Canvas>().sortingOrder = 1;
  Tap(kMiddle);
  EXPECT_EQ(clicks, 2);
  mask.Destroy();

  button.SetLocalEuler({0, 90, 0});
  Tap(kMiddle);
  button.SetLocalEuler({0, 0, 0});
  screen.Add<CanvasGroup>().interactable = false;
  Tap(kMiddle);
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, AButtonMayDestroyItselfOrVanishUnderTheFinger) {
  const Ref<Button> button = CountingButton(screen);
  button->AddListener({button.Get(), [&] { button->node().Destroy(); }});
  Tap(kMiddle);
  EXPECT_FALSE(button);

  Node& doomed = CountingButton(screen).node();
  platform.Input().Press(kMiddle);
  doomed.Destroy();
  platform.Input().Release(kMiddle);
  Ticks(2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, AListScrollsByDragInertiaAndWheelWithoutClickingItsRows) {
  auto& scroll = Box(screen, 400, 600).Add<ScrollRect>();
  scroll.content = scroll.node().Child().Anchored(anchor::kTop).Pivoted(anchor::kTop);
  for (int row = 0; row < 13; ++row) CountingButton(*scroll.content);
  scroll.content->Add<LayoutGroup>().columns = 1;
  Ticks(1);
  scroll.SetVerticalNormalizedPosition(1);
  EXPECT_EQ(scroll.ScrollableSize().y, 2000);
  EXPECT_EQ(scroll.content->AnchoredPosition().y, 0);

  Stroke(kMiddle, kMiddle + Vec2(0, 200));
  const float atRelease = scroll.content->AnchoredPosition().y;
  Run(4);
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(scroll.content->AnchoredPosition().y, atRelease + 100);

  scroll.SetVerticalNormalizedPosition(0.02f);
  Stroke(kMiddle, kMiddle + Vec2(0, 250));
  Run(2);
  EXPECT_FLOAT_EQ(scroll.content->AnchoredPosition().y, 2000);

  platform.Input().Wheel(100);
  Ticks(1);
  EXPECT_FLOAT_EQ(scroll.content->AnchoredPosition().y, 0);
}

TEST_F(UiTest, AnInputFieldEditsWholeCharactersOfAnyScript) {
  auto& field = Box(screen, 400, 100).Add<InputField>();
  field.label = field.node().Child().Stretched().Add<Text>();
  std::string entered;
  field.onEndEdit = {&field, [&](const std::string& value) { entered = value; }};

  platform.Input().Type("lost");
  Ticks(1);
  Tap(kMiddle);
  platform.Input().Type("é\n螺丝");
  platform.Input().Backspace();
  Ticks(2);
  EXPECT_TRUE(platform.TextInput());
  Tap({0, 0});
  EXPECT_EQ(entered, "é螺");
  EXPECT_FALSE(platform.TextInput());
}

}  // namespace
}  // namespace quillon
