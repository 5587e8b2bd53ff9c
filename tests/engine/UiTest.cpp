/*
 * Plays a finger, a wheel and a keyboard against a full-screen canvas and checks which control
 * reacts. Input is set on the platform and taken up by the following ticks, so the helpers and
 * tests tick after feeding it. Buttons made by the fixture share one click counter, and the
 * expected counts run on through a test without being reset.
 */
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
    // Makes the box a target for the pointer; this is also how a box without a button can block
    // what lies behind it.
    box.Add<Image>().raycastTarget = true;
    return box;
  }
  Button& CountingButton(Node& parent) {
    return Box(parent, 400, 200).Add<Button>().OnTap({"Count", {&screen, [this] { ++clicks; }}});
  }
  void Stroke(Vec2 from, Vec2 to) {
    // Press, ten moves and release get a tick apiece, so a drag has a speed that a list can carry
    // on with. A tap is a stroke of no length.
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

  // Built before the constructor's body, which adds the canvas to it.
  Node& screen = engine.scene().Child();
  int clicks = 0;
};

TEST_F(UiTest, OnlyTheFrontMostThingGetsATapAndOnlyIfTheFingerStaysOnIt) {
  Node& button = CountingButton(screen).node();
  Tap(kMiddle);
  // Pressed on the button but released in the corner, so it does not count.
  Stroke(kMiddle, {0, 0});
  EXPECT_EQ(clicks, 1);

  // The box comes later among the siblings, so it lies in front and takes the tap.
  Node& mask = Box(screen, 1080, 1920);
  Tap(kMiddle);
  EXPECT_TRUE(PointerRouter::ReachableButtons().empty());
  // A canvas of its own with a higher order lifts the button above the mask again.
  button.Add<Canvas>().sortingOrder = 1;
  Tap(kMiddle);
  EXPECT_EQ(clicks, 2);
  mask.Destroy();

  // Turned edge-on to the viewer, the button has no surface to hit.
  button.SetLocalEuler({0, 90, 0});
  Tap(kMiddle);
  button.SetLocalEuler({0, 0, 0});
  // Set on the parent, this also turns off the button below it.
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
  // The node is destroyed between press and release with no tick in between, so the router still
  // has the press to deal with when it is gone.
  doomed.Destroy();
  platform.Input().Release(kMiddle);
  Ticks(2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, AListScrollsByDragInertiaAndWheelWithoutClickingItsRows) {
  auto& scroll = Box(screen, 400, 600).Add<ScrollRect>();
  // Anchored and pivoted at the top, the content has its y equal to the distance scrolled.
  scroll.content = scroll.node().Child().Anchored(anchor::kTop).Pivoted(anchor::kTop);
  for (int row = 0; row < 13; ++row) CountingButton(*scroll.content);
  scroll.content->Add<LayoutGroup>().columns = 1;
  Ticks(1);
  scroll.SetVerticalNormalizedPosition(1);
  // 13 rows of 200 make 2600, less the 600 in view.
  EXPECT_EQ(scroll.ScrollableSize().y, 2000);
  EXPECT_EQ(scroll.content->AnchoredPosition().y, 0);

  // The drag starts on a row's button but must not click it. Movement after atRelease comes from
  // inertia alone.
  Stroke(kMiddle, kMiddle + Vec2(0, 200));
  const float atRelease = scroll.content->AnchoredPosition().y;
  Run(4);
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(scroll.content->AnchoredPosition().y, atRelease + 100);

  // 1 is the top and 0 the bottom, so 0.02 lies 40 units before the end. The drag of 250 runs past
  // it, and the list must settle on exactly 2000.
  scroll.SetVerticalNormalizedPosition(0.02f);
  Stroke(kMiddle, kMiddle + Vec2(0, 250));
  Run(2);
  EXPECT_FLOAT_EQ(scroll.content->AnchoredPosition().y, 2000);

  // Far more than the way back to the top, so the position has to be clamped at 0.
  platform.Input().Wheel(100);
  Ticks(1);
  EXPECT_FLOAT_EQ(scroll.content->AnchoredPosition().y, 0);
}

TEST_F(UiTest, AnInputFieldEditsWholeCharactersOfAnyScript) {
  auto& field = Box(screen, 400, 100).Add<InputField>();
  field.label = field.node().Child().Stretched().Add<Text>();
  std::string entered;
  field.onEndEdit = {&field, [&](const std::string& value) { entered = value; }};

  // Typed while no field is selected, so it must not turn up in the field later.
  platform.Input().Type("lost");
  Ticks(1);
  Tap(kMiddle);
  platform.Input().Type("é\n螺丝");
  // Removes the whole last character, which is three bytes long in UTF-8. The line break is left
  // out of the single-line value.
  platform.Input().Backspace();
  Ticks(2);
  EXPECT_TRUE(platform.TextInput());
  // Tapping elsewhere ends the edit, which hands over the value and closes the platform's text
  // input.
  Tap({0, 0});
  EXPECT_EQ(entered, "é螺");
  EXPECT_FALSE(platform.TextInput());
}

TEST_F(UiTest, AnEditBeginsWithTheTextSelectedAndWhatIsTypedReplacesIt) {
  auto& field = Box(screen, 400, 100).Add<InputField>();
  field.label = field.node().Child().Stretched().Add<Text>();
  const struct {
    const char* typed;
    bool backspace;
    const char* value;
  } cases[] = {
      {"Quill", false, "Quill"},
      {"", true, ""},                       // one backspace takes the whole selection
      {"\u0301a\u0301", false, "a\u0301"},  // a mark with no letter before it is dropped
      {"\u0301", false, ""},
  };
  for (const auto& [typed, backspace, value] : cases) {
    SCOPED_TRACE(typed);
    field.SetValue("Player2564");
    field.Select();
    // Lets the selection take effect before anything is typed.
    Ticks(1);
    EXPECT_TRUE(field.IsSelected());
    EXPECT_TRUE(field.node().Find("Selection")->IsActiveInHierarchy());
    platform.Input().Type(typed);
    if (backspace) platform.Input().Backspace();
    Ticks(2);
    // In the last case nothing valid was typed, yet the selected name is gone all the same.
    EXPECT_EQ(field.Value(), value);
    EXPECT_FALSE(field.IsSelected());
    EXPECT_FALSE(field.node().Find("Selection")->IsActiveInHierarchy());
    // Ends the edit so that the next case can select the field afresh.
    field.EndEdit();
  }
}

TEST_F(UiTest, TheCaretStandsAfterTheLastTypedLetterInItsOwnDirection) {
  // What stands to the left of the caret: the last letter typed is on the caret's left if it reads from left to
  // right, and on its right if it reads from right to left.
  const struct {
    const char* name;
    const char* leftOfCaret;
  } cases[] = {
      {"Quill", "Quill"}, {"سارة", ""}, {"דנה", ""}, {"Ali علي", "Ali "}, {"سارة Li", "Li"}, {"דנה 12", "12"},
  };
  // Left and centred labels start their line at different places, so both check that the caret
  // follows the text and not the box.
  for (const float alignment : {0.0f, 0.5f}) {
    for (const auto& [name, leftOfCaret] : cases) {
      SCOPED_TRACE(testing::Message() << name << " aligned at " << alignment);
      Node& holder = Box(screen, 600, 100);
      auto& field = holder.Add<InputField>();
      field.label = holder.Child().Stretched().Add<Text>();
      field.label->alignment.x = alignment;
      field.Select();
      platform.Input().Type(name);
      Ticks(1);

      const Node* caret = field.label->node().Find("Caret");
      ASSERT_TRUE(caret && caret->IsActiveInHierarchy());
      // In the label's own space, where its lines are laid out.
      const Node& label = field.label->node();
      const Rect box = label.LocalRect();
      const float size = field.label->FittedFontSize();
      // The preferred width is for the nominal font size, so it is scaled down to the size that
      // was fitted to the box.
      const float width = field.label->PreferredWidth() * size / field.label->fontSize;
      // The alignment is the share of the free room to the left of the line: none at 0, half at
      // 0.5.
      const float left = box.min.x + (box.Size().x - width) * alignment;
      const float x = label.ToLocal(Vec3(caret->WorldRect().Center(), 0)).x;
      // The layout width is per unit of font size. The tolerance of a sixth of that size allows
      // for the caret's own place between letters.
      EXPECT_NEAR(x, left + TextLayout(leftOfCaret, false).Width() * size, size / 6);
      field.EndEdit();
      // The next field is put in the same place, so the finished one is removed.
      holder.Destroy();
    }
  }
}

}  // namespace
}  // namespace quillon
