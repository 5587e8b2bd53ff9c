/*
 * Builds the node tree that every stage scene shares and hands its parts over by filling the
 * fields of the scene, the controller and the panel. AddPlayBasics first links those three to each
 * other, then adds the wooden panel in the world, the coin counter, the pause button and the
 * overlays. TopBar and BoosterBar add further bars; these start hidden and are listed in the
 * panel, which can then slide them in together. The refusal, coin sparkle and confetti effects are
 * instantiated by name, so their templates must be registered before a scene is built.
 */
#include "content/play/PlayScene.h"

#include "content/level/LevelKit.h"
#include "engine/render/DrawShift.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Animator.h"
#include "play/boosters/PropBtn.h"
#include "play/panel/ErrorShow.h"
#include "screens/transition/CutsceneHost.h"

namespace quillon::kit {
namespace {

using Track = AnimationClip::Track;

// The shadows take one less, -21, to stay behind the wood.
constexpr int kPanelOrder = -20;
/// Over the display, under the popups.
constexpr int kMaskOrder = order::kPopups - 1;

/// Outside every canvas, so that a stage lies at the same world coordinates on every screen.
void AddWoodenPanel(Node& root, GameManagerBase& controller, GamePanelBase& panel) {
  Node& world = root.Child("World");
  panel.broad = world.Add<DrawShift>();
  auto& wood = world.Child("Wood").Add<SpriteRenderer>();
  wood.sortingOrder = kPanelOrder;
  panel.board = wood;
  // Three faint layers, each reaching further out, make a soft edge. Where all three overlap the
  // black adds up to about 22% (1 - 0.92³), and the outermost rim has only 8%.
  for (const float spread : {0.05f, 0.11f, 0.17f}) {
    auto& shadow = wood.node().Child("Shadow").Stretched(-spread, -spread - 0.14f, -spread, 0.2f).Add<SpriteRenderer>();
    shadow.sprite = Sprite::Load("Sprites/UI/rounded");
    shadow.borderScale = 2.4f;
    shadow.color = {0, 0, 0, 0.08f};
    shadow.sortingOrder = kPanelOrder - 1;
    // Its middle lies under the solid panel.
    shadow.fillCenter = false;
  }
  panel.hole_block_key_Parent = world.Child("Stage");
  // One instance for the whole scene. It does not play on enable, so the controller starts it when
  // it is wanted.
  controller.clickPs = Instantiate<ParticleSystem>("Prefabs/Game/Refusal", world);

  // Lies in the world, so it is scaled to a hundredth like other canvas art there, but it is
  // sorted with the masks.
  const PicturePiece beam = Picture(world.Child("Aim").Scaled(0.01f), "UI/glow").Order(kMaskOrder).Hidden();
  auto& flicker = beam.node().Add<Animator>();
  // Only the width flickers, from 1 to 0.7 and back. The first and last keys are equal, so the
  // loop has no jump.
  flicker.clips = {{"Aim", {{beam, Track::kScaleX, {{0, 1}, {0.2f, 0.7f}, {0.4f, 1}}}}, AnimationClip::Ending::Loop}};
  controller.anim_minLight = flicker;
}

// The bar slides, but the coin target is a separate node that stays put, 72 to the left of the
// bar's resting centre. Its -457 is written out, so it has to be moved by hand if kCoinBarPlace
// changes.
void AddCoinCounter(GameManagerBase& controller, GamePanelBase& panel) {
  Node& bar = panel.node().Child("CoinBar").Anchored(anchor::kTop).At(kCoinBarPlace.x, kCoinBarPlace.y).Hidden();
  panel.animRt_Left.emplace_back(bar);
  const CounterParts counter = Counter(bar, "coin", kCoinBarWidth);
  counter.root.name = "GoldCounter";
  panel.GoldsCounter = counter.root;
  panel.GoldsParticel = Instantiate<ParticleSystem>("Prefabs/Game/CoinSparkle", counter.icon);
  controller.goldsCountText = counter.number;
  // Not on the bar, which may be on its way in when a coin takes aim.
  controller.GoldsCountTrs = panel.node().Child("CoinTarget").Anchored(anchor::kTop).At(-457, kTopRow);
}

// A strip waits one reference width to the right of the centre with its plate at alpha 0, so it
// must be both moved and faded in. The two icons get canvas groups of their own and can blink
// apart from the plate.
ErrorShow& HintStrip(Node& canvas, float y, std::string_view icon) {
  auto& strip = canvas.Child("Hint").At(Camera::kReferenceSize.x, y).Add<ErrorShow>();
  const PicturePiece plate = Picture(strip.node(), "UI/toast").Sized(960, 124);
  strip.bg = plate.node().Add<CanvasGroup>();
  strip.bg->alpha = 0;
  strip.content = Lettering(plate).Font(56).Width(680).Ink(kWhite).At(0, 2);
  for (const float x : {-404.0f, 404.0f}) {
    strip.canvasGroups.emplace_back(Icon(plate, icon, 88).At(x, 2).node().Add<CanvasGroup>());
  }
  return strip;
}

void AddOverlays(Node& root, GamePanelBase& panel) {
  Node& hints = ScreenCanvas(root, "Hints", order::kDisplay);
  panel.errorShow_NoIn = HintStrip(hints, 590, "warning");
  panel.errorShow_Undo = HintStrip(hints, -560, "undo");

  Node& masks = ScreenCanvas(root, "Masks", kMaskOrder);
  // Fully transparent, yet it blocks: while shown it swallows taps without changing the picture.
  panel.Mask_NoClick = Fill(masks, {0, 0, 0, 0}).Blocking().Hidden();
  // This one only tints the screen and lets taps through. Node and group are both off at the
  // start, so it has to be activated as well as faded.
  panel.anim_light_mask = Fill(masks, Rgb(0xfff6d8, 0.85f)).Hidden().node().Add<CanvasGroup>();
  panel.anim_light_mask->alpha = 0;
  panel.victoryParticel.emplace_back(Instantiate("Prefabs/Game/Confetti", masks));
}

// The count and the plus sit at the same spot, so only one of them should be shown at a time. The
// lock plate comes last and covers the whole face, the badges included.
void AddBoosterBadges(Node& face, PropBtn& button) {
  const BadgeParts count = Badge(face, Red);
  button.countGo = count.root.At(76, 74).Scaled(1.08f);
  button.countText = count.number;
  button.addGo = Badge(face, Green).root.At(76, 74).Scaled(1.08f);
  Icon(*button.addGo, "plus", 42).At(0, 2);

  button.freeGo = Picture(face, "UI/button_green").Sized(150, 72).At(0, 88).Hidden();
  Label(*button.freeGo, "free").Font(36).Width(120).Outlined(Green).At(0, 5);

  button.lockGo = Picture(face, "UI/button_grey").Stretched();
  Icon(*button.lockGo, "lock", 84).At(0, 34);
  button.lockText = Lettering(*button.lockGo).Font(38).Width(150).Outlined(Grey).At(0, -32);
}

void AddTipArrow(PropBtn& button) {
  // The outer node holds the place and the visibility, the picture inside does the bobbing.
  // Animating the outer one would overwrite its height of 195.
  button.myArrow = button.node().Child("Arrow").At(0, 195).Hidden();
  const PicturePiece arrow = Icon(*button.myArrow, "arrow_down", 130).Tinted(Rgb(0xffd43b));
  button.myArrow->Add<Animator>().clips = {
      {"Bob", {{arrow, Track::kY, {{0, 14}, {0.35f, -14}, {0.7f, 14}}}}, AnimationClip::Ending::Loop}};
}

// The name is used twice, for the node and as the tag of the tap handler.
PropBtn& BoosterButton(Node& slot, PropType type, std::string_view icon, const std::string& name) {
  auto& button = slot.Child(name).Scaled(PropBtn::kRestScale).Add<PropBtn>();
  button.type = type;
  const ButtonPiece face = Button(button.node(), Blue).Sized(188, 180).OnTap(HANDLER(button, OnBtnClick).As(name));
  Icon(face, icon, 128).At(0, kFaceRise);
  AddBoosterBadges(face, button);
  AddTipArrow(button);
  return button;
}

}  // namespace

// The links between scene, controller and panel come first, before any part is added.
void AddPlayBasics(Node& root, const ScreenParts& screen, PlaySceneCtrl& scene, GameManagerBase& controller,
                   GamePanelBase& panel) {
  scene.BG = screen.background;
  scene.panel = screen.panel;
  controller.baseGP = panel;
  // As wide as the reference canvas, and stretched in height between the anchors.
  panel.node().Sized(Camera::kReferenceSize.x, 0).Anchored(anchor::kBottom, anchor::kTop);
  panel.bombParticel_Material = {Rgb(0xff6a55), Rgb(0xffcf33), Rgb(0x2fb9d0), Rgb(0x8fe04f),
                                 Rgb(0xa468e8), Rgb(0xffa8d2), Rgb(0x3f7cf0), Rgb(0xff9a2e)};
  root.Add<CutsceneHost>();
  kit::TransitionAhead(root);

  AddWoodenPanel(root, controller, panel);
  AddCoinCounter(controller, panel);
  IconButton(TopBar(panel, 432, kTopRow), Orange, "pause", 122).OnTap(HANDLER(scene, OnPauseClick));
  AddOverlays(root, panel);
}

// The returned reference is to the node itself, not to the list's entry, so it stays good when
// more bars are added.
Node& TopBar(GamePanelBase& panel, float x, float y) {
  return *panel.animRt_Top.emplace_back(panel.node().Child("TopBar").Anchored(anchor::kTop).At(x, y).Hidden());
}

Node& BoosterBar(GamePanelBase& panel, std::initializer_list<PropType> boosters) {
  constexpr float kSpacing = 210;
  Node& bar = panel.node().Child("BoosterBar").Anchored(anchor::kBottom).At(0, 104).Hidden();
  panel.animRt_Bottom.emplace_back(bar);
  // Centres the row: three boosters start at -210 and end at 210, four run from -315 to 315.
  float x = -kSpacing * static_cast<float>(boosters.size() - 1) / 2;
  for (const PropType type : boosters) {
    // Takes the current x for this slot and moves x on to the next.
    Node& slot = bar.Child("Slot").At(std::exchange(x, x + kSpacing), 0);
    if (type == PropType::Undo) {
      panel.Booster_Undo = BoosterButton(slot, type, "undo", "Undo");
    } else if (type == PropType::Screwdriver) {
      panel.Booster_Screwdriver = BoosterButton(slot, type, "screwdriver", "Screwdriver");
      // The index is fixed by the type, 0 for the screwdriver and 1 for the bomb, whatever order
      // the boosters are listed in. An entry whose booster is absent is not set here.
      panel.btns_Screw_Light[0] = slot;
    } else if (type == PropType::Bomb_Block) {
      panel.Booster_Bomb = BoosterButton(slot, type, "bomb", "Bomb_Block");
      panel.btns_Screw_Light[1] = slot;
    } else {
      // Every type not named above ends up here and becomes a reset button.
      panel.Booster_Reset = BoosterButton(slot, PropType::Reset, "reset", "Reset");
    }
  }
  return bar;
}

}  // namespace quillon::kit
