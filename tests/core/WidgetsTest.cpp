/*
 * Runs the small screen widgets in a live scene or on a bare mesh and checks what they do to size,
 * scale, visibility and vertices. The timed tests step the engine with Run, while the two mesh
 * effects are called directly on a single quad.
 */
#include "core/CoreTest.h"
#include "core/GameData.h"
#include "engine/render/Text.h"
#include "engine/scene/Canvas.h"
#include "screens/widgets/ButtonScale.h"
#include "screens/widgets/CircleOutline.h"
#include "screens/widgets/GameTip.h"
#include "screens/widgets/Leaf.h"
#include "screens/widgets/TextGradient.h"

namespace quillon {
namespace {

using WidgetsTest = CoreTest;

Mesh OneQuad() {
  Mesh mesh;
  AddQuad(mesh, {0, 0}, {1, 1}, kWhite, {});
  return mesh;
}

TEST_F(WidgetsTest, TheToastFitsItsMessageAndASecondOneRestartsItsFade) {
  Ref<GameTip> tip;
  // The fields are set inside the builder because the component comes to life only after the
  // builder returns.
  engine.scene().Build("Toast", [&](Node& node) {
    tip = node.Add<GameTip>();
    tip->rt = node.Child().Hidden();
    tip->cg = tip->rt->Add<CanvasGroup>();
    tip->text = tip->rt->Child().Add<Text>();
  });
  GameTip::Send("Short");
  const Vec2 oneLine = tip->rt->Size();
  // A short message gets a banner as wide as its text plus 150; a long one is held at 900 and
  // grows in height instead.
  EXPECT_EQ(oneLine.x, tip->text->PreferredWidth() + 150);

  Run(2);
  EXPECT_LT(tip->cg->alpha, 0.8f);
  GameTip::Send("This message is a good deal too long to stand on a single line of the banner");
  EXPECT_EQ(tip->cg->alpha, 1);
  EXPECT_EQ(tip->rt->Size().x, 900);
  EXPECT_GT(tip->rt->Size().y, oneLine.y);
  // The toast lasts about three seconds from the latest Send. Had the second one not restarted it,
  // it would be gone after one more second.
  Run(2.9);
  EXPECT_TRUE(tip->rt->IsActive());
  Run(0.2);
  EXPECT_FALSE(tip->rt->IsActive());
}

TEST_F(WidgetsTest, TheLeafComesBackWithTheFirstBackground) {
  Node& leaf = engine.scene().Child();
  leaf.Add<Leaf>();
  // Background 3 comes first so that the hidden leaf has to react to the change back to 0.
  for (int background : {3, 0}) {
    GameData::SetBGIndex(background);
    EXPECT_EQ(leaf.IsActive(), background == 0);
  }
}

TEST_F(WidgetsTest, ABreathingButtonSinksUnderTheFingerAndNeverDriftsInSize) {
  Node& button = engine.scene().Build("Button", [](Node& node) { node.Scaled(2).Add<ButtonScale>().isDoAnim = true; });
  // The peak is 5% above the scale of 2. If a new showing took the current scale as its base, the
  // error would add up over 20 rounds.
  for (int showing = 0; showing < 20; ++showing) {
    Run(0.9);
    EXPECT_NEAR(button.LocalScale().x, 2.1f, 0.02f);
    button.SetActive(false);
    button.SetActive(true);
  }
  button.Get<ButtonScale>()->OnPointerDown({});
  Run(0.5);
  // Pressed, the button rests at 0.95 of its own scale, 2 * 0.95 = 1.9, and the breathing no
  // longer moves it.
  EXPECT_FLOAT_EQ(button.LocalScale().x, 1.9f);
}

TEST_F(WidgetsTest, AVerticalGradientRunsFromEachLettersTopToItsBottom) {
  Mesh mesh = OneQuad();
  TextGradient().ModifyMesh(mesh);
  for (const Vertex& vertex : mesh) EXPECT_EQ(vertex.color, vertex.position.y == 1 ? kWhite : kBlack);
}

TEST_F(WidgetsTest, AnOutlinePutsTwoRingsOfShadowsBehindTheGraphic) {
  Mesh mesh = OneQuad();
  CircleOutline outline;
  outline.effectDistance = {4, 4};
  outline.ModifyMesh(mesh);
  // Ten shadow copies come first and the original last, so that it is drawn over them. The inner 4
  // lie at half the effect distance, the outer 6 at the full 4.
  ASSERT_EQ(mesh.size(), 11u * kVerticesPerQuad);
  const Vertex& original = mesh[std::size_t{10} * kVerticesPerQuad];
  EXPECT_EQ(original.color, kWhite);
  for (size_t copy = 0; copy < 10; ++copy) {
    EXPECT_NEAR(glm::distance(mesh[copy * kVerticesPerQuad].position, original.position), copy < 4 ? 2 : 4, 1e-5f);
  }
}

}  // namespace
}  // namespace quillon
