// The scenes "Game" and "Guide".

#include "content/Registry.h"
#include "content/level/LevelKit.h"
#include "content/play/PlayScene.h"
#include "engine/Engine.h"
#include "engine/platform/DeploymentSettings.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Animator.h"
#include "engine/ui/InputField.h"
#include "play/boosters/PropToast.h"
#include "play/control/Game.h"
#include "play/control/GameManager.h"
#include "play/guide/GameGuide.h"
#include "play/guide/GuideManager.h"
#include "play/guide/GuidePanel.h"
#include "play/panel/DifficultyBanner.h"
#include "play/panel/GamePanel.h"
#include "screens/settings/TestObj.h"

namespace quillon {
namespace {

using Track = AnimationClip::Track;

/// A hand that keeps tapping the point `fingertip` of the node that is answered.
Node& TappingHand(Node& parent, Vec2 fingertip) {
  // Everything hangs from Tip, whose origin is the tapped point, so moving the root moves hand and
  // ripple together.
  Node& root = parent.Child("Hand");
  Node& tip = root.Child("Tip").At(fingertip.x, fingertip.y);
  Node& ripple = kit::Picture(tip, "UI/ring").Sized(190, 190);
  ripple.Add<CanvasGroup>();
  // The pivot sits near the upper left corner of the icon, at the finger's end, so the scale track
  // presses the hand towards that point.
  Node& hand = kit::Icon(tip, "hand", 210).Pivoted({0.12f, 0.91f});
  // The hand comes in from (50, -56), stays at (10, -12) from 0.4 to 0.6 s and is back at 1.1 s,
  // so the loop has no jump. The ripple does jump from scale 1 to 0.35, but only while its alpha
  // is 0.
  root.Add<Animator>().clips = {{"Tap",
                                 {{hand, Track::kX, {{0, 50}, {0.4f, 10}, {0.6f, 10}, {1.1f, 50}}},
                                  {hand, Track::kY, {{0, -56}, {0.4f, -12}, {0.6f, -12}, {1.1f, -56}}},
                                  {hand, Track::kScale, {{0.25f, 1}, {0.45f, 0.88f}, {0.7f, 1}}},
                                  {ripple, Track::kScale, {{0.4f, 0.35f}, {1.1f, 1}}},
                                  {ripple, Track::kAlpha, {{0.38f, 0}, {0.45f, 1}, {1.1f, 0}}}},
                                 AnimationClip::Ending::Loop}};
  return root;
}

/// A line of advice where the booster buttons would be.
kit::LabelPiece Advice(Node& display) {
  Node& bubble = kit::Picture(display, "UI/bubble").Anchored(anchor::kBottom).At(0, 106).Sized(930, 164);
  return kit::Lettering(bubble).Font(50).Wrap(850, 2).Sized(850, 130).At(0, 4);
}

void AddClock(GamePanel& panel) {
  // Three nested nodes, so that showing the whole clock, changing Pulse and turning Face do not
  // disturb one another.
  panel.countdownAllGo = kit::TopBar(panel, 0, kit::kSecondRow).Child("Clock");
  panel.countdownTrs = panel.countdownAllGo->Child("Pulse");
  Node& face = panel.countdownTrs->Child("Face");
  panel.countdownRotateTrs = face;
  kit::Picture(face, "UI/toast").Sized(286, 88).At(16, 0);
  kit::Icon(face, "clock", 112).At(-112, 6);
  panel.countdownWhiteText = kit::Lettering(face).Font(54).Width(190).Ink(kWhite).At(46, 2);
}

void AddLevelLabel(GamePanel& panel) {
  Node& bar = kit::TopBar(panel, 0, kit::kTopRow);
  panel.level = kit::Lettering(bar).Font(80).Width(430).Outlined().At(0, 4);
  panel.secMinRound = kit::Picture(bar, "UI/button_purple").Sized(116, 76).At(288, 0).Turned(8);
  kit::Lettering(*panel.secMinRound, "2/2").Font(38).Width(96).Outlined(kit::Purple).At(0, 5);
}

// Needs controller.gp to be set already, because the row is hung under that panel.
void AddDeveloperControls(Node& root, GameManager& controller) {
  Node& row = controller.gp->node().Child("Developer").Anchored(anchor::kTop).At(0, -356);
  row.Add<TestObj>();
  float x = -450;
  // Each call takes the current x and moves it on by 150. The six buttons stand at -450 to 300,
  // which leaves x at 450 for the stage field; one more button would push that field further
  // right.
  const auto add = [&](const char* caption, TapHandler handler) {
    const auto button = kit::Button(row, kit::Grey, "").Sized(146, 100).At(std::exchange(x, x + 150), 0);
    button.OnTap(std::move(handler)).Caption().text = caption;
    button.Caption().fontSize = 30;
  };
  auto& design = row.Add<Design>();
  // The banner gets a canvas under the scene's root instead of a place in the row, so the layout
  // of the row does not affect it.
  design.db = Instantiate<DifficultyBanner>("Prefabs/Game/DifficultyBanner", kit::ScreenCanvas(root, "Banner", 200));
  add("Next", HANDLER(controller, OnNextBtnClick));
  add("+1000", HANDLER(controller, OnAddCoinBtnClick));
  add("Skin-", HANDLER(controller, OnLastSkinClick));
  add("Skin+", HANDLER(controller, OnNextSkinClick));
  add("Hard", HANDLER(design, OnShowClick));
  add("Jump", HANDLER(controller, OnJumpClick));
  Node& field = kit::Picture(row, "UI/pill").Named("StageField").Sized(146, 96).At(x, 0).Blocking();
  controller.inputField = field.Add<InputField>();
  controller.inputField->label = kit::Lettering(field).Font(36).Width(110);
}

void BuildGame(Node& root) {
  // Makes the controller and the panel that all the later steps attach to, so it comes first.
  const kit::PlayScene<Game, GameManager, GamePanel> play(root);
  GamePanel& panel = play.panel;
  play.controller.gp = panel;
  kit::CelebrationAhead(root);
  AddLevelLabel(panel);
  AddClock(panel);
  kit::BoosterBar(panel, {PropType::Undo, PropType::Screwdriver, PropType::Bomb_Block, PropType::Reset});

  // Hidden from the start, with an advice line and a hand of its own that are hidden along with
  // it.
  auto& guide = panel.node().Child("GameGuide").Stretched().Hidden().Add<GameGuide>();
  guide.guideText = Advice(guide.node());
  guide.finger = TappingHand(guide.node(), {0, 0});
  panel.gameGuide = guide;

  // Asked once, while the scene is being built; a changed setting shows only when the scene is
  // built again.
  if (Engine::Current().platform().Settings().DeveloperControls()) AddDeveloperControls(root, play.controller);
}

void BuildGuide(Node& root) {
  const kit::PlayScene<Guide, GuideManager, GuidePanel> play(root);
  GuidePanel& panel = play.panel;
  play.controller.gp = panel;
  panel.animRt = panel.node().Child("Title").Anchored(anchor::kTop).At(0, kit::kTopRow);
  kit::Label(*panel.animRt, "guide_title").Font(72).Width(500).Outlined().At(20, 4);
  panel.guideText1 = Advice(panel.node());
  // This group fades the hand as a whole, apart from the group on the ripple that the tapping clip
  // drives.
  panel.finger = TappingHand(panel.node(), {-75, 150}).Add<CanvasGroup>();
}

void BuildPropToast(Node& root) {
  auto& toast = root.Stretched().Add<PropToast>();
  // The text is a child of the bubble, so moving rt carries both.
  toast.rt = kit::Picture(root, "UI/bubble").Sized(940, 220);
  toast.text = kit::Lettering(*toast.rt).Font(46).Wrap(860).Sized(860, 180).At(0, 4);
}

}  // namespace

// Scenes and prefabs share one table, and the path is the key by which each is looked up.
void RegisterPlayScenes(Templates& templates) {
  templates.Add("Scenes/Game", BuildGame);
  templates.Add("Scenes/Guide", BuildGuide);
  templates.Add("Prefabs/Popup/PropToast", BuildPropToast);
}

}  // namespace quillon
