/*
 * Builds the home screen as a tree of nodes, wires it to its controllers, and registers it along
 * with two placeholder popups. `BuildHome` makes the panel and the level map, then passes one
 * `Home` and one `HomeBtnsAnimation` through the smaller builders, which store the nodes they make
 * in the fields of those two. Later builders read what earlier ones stored, so the calls depend on
 * their order. Button taps go to `Home`'s handlers, and the `animRt_` lists gather the nodes group
 * by group.
 */
#include "content/Registry.h"
#include "content/home/LevelMap.h"
#include "content/kit/Screen.h"
#include "content/level/LevelKit.h"
#include "content/rewards/RewardKit.h"
#include "core/Device.h"
#include "core/GameHooks.h"
#include "core/popup/Popup.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Animator.h"
#include "progression/coins/CoinType1.h"
#include "progression/signin/SignBtn.h"
#include "screens/home/Home.h"
#include "screens/home/HomeBtnsAnimation.h"
#include "screens/home/LevelItemController.h"
#include "screens/home/LevelScrollController.h"
#include "screens/home/NoSignController.h"
#include "screens/home/UILightBtn.h"
#include "screens/level/CorVic.h"
#include "screens/transition/CutsceneHost.h"
#include "screens/widgets/Leaf.h"

namespace quillon {
namespace {

// The map is inset by these two heights, and the side buttons, the streak and the developer
// controls measure their places from them, so a change here moves all of those together.
constexpr float kHeaderHeight = 196, kFooterHeight = 232;
/// The shelf's picture, and the shadow that it has on either edge.
constexpr float kShelfHeight = 440, kShelfShadow = 20;

// The image gets a copy of the loaded material, so a change made through one image's material is
// not made to the one other images load. The `material` field of the answer refers to the image,
// not to the material itself.
UILightBtn& Shine(Image& image) {
  image.material = Material::Load("Material/FlowLight")->Copy();
  auto& shine = image.node().Add<UILightBtn>();
  shine.material = image;
  return shine;
}

/// A strip along the top (1) or the bottom (-1) of the panel, on a shelf that runs on past the screen's edge.
Node& Shelf(Node& panel, float side, float height) {
  // Both anchors lie on the same screen edge, and the strip's centre is moved inwards by half its
  // height: the header's lies 98 below the top, the footer's 116 above the bottom.
  const float edge = side > 0 ? 1 : 0;
  Node& strip = panel.Child("Shelf").Anchored({0, edge}, {1, edge}).At(0, -side * height / 2);
  strip.SetSize({panel.Size().x, height});
  // What is left of the picture once strip and inner shadow are taken off. The header gets 440 -
  // 20 - 196 = 224 and the footer 188. Negative insets push the picture out by that much on the
  // outer side and by 20 on the inner, so it keeps its full height of 440 on either shelf.
  const float overhang = kShelfHeight - kShelfShadow - height;
  kit::Picture(strip, "Home/shelf")
      .Stretched(0, side > 0 ? -kShelfShadow : -overhang, 0, side > 0 ? -overhang : -kShelfShadow)
      .Blocking();
  return strip;
}

void BuildHeader(Home& home, Node& panel) {
  Node& header = Shelf(panel, 1, kHeaderHeight);
  home.animRt_Top = {header};

  const auto avatar = kit::Button(header, kit::Orange).Sized(152, 160).Anchored(anchor::kLeft).At(116, 6);
  home.headIcon = kit::Icon(avatar, "gift", 120).At(0, kit::kFaceRise - 1);
  avatar.OnTap(HANDLER(home, OnHeadIconClick));

  Node& coins = kit::CoinCounter(header).node().At(0, 10);
  // The group covers the whole counter, so `Home` can treat it as one control; the streak's holder
  // joins the same list.
  home.guardedControls.emplace_back(coins.Add<CanvasGroup>());

  kit::IconButton(header, kit::Blue, "settings")
      .Anchored(anchor::kRight)
      .At(-116, 6)
      .OnTap(HANDLER(home, OnSettingBtnClick));
}

void BuildFooter(Home& home, HomeBtnsAnimation& idle, Node& panel) {
  Node& footer = Shelf(panel, -1, kFooterHeight);
  for (const float side : {-1.0f, 1.0f}) {
    // The anchor is 0 or 1 across, and the offset has the opposite sign, so each screw sits 116
    // inside its end of the shelf.
    kit::Icon(footer, "screw_head", 76).Anchored({0.5f + side / 2, 0.5f}).At(-side * 116, 0);
    kit::Icon(footer, "leaf", 96).At(side * 322, 78).Turned(side > 0 ? -10 : 100).node().Add<Leaf>();
  }

  // A child of the panel and not of the footer, so it has its own entry in `animRt_Home`. Its
  // centre is 112 above the bottom edge, 4 below the middle of the footer.
  home.play_Btn = panel.Child("Play").Anchored(anchor::kBottom).At(0, kFooterHeight / 2 - 4);
  const auto play = kit::Button(*home.play_Btn, kit::Green, "").Sized(600, 190).OnTap(HANDLER(home, OnPlayClick));
  home.levelText = play.Caption();
  // Set directly, because `Font` would also resize the box, which is stretched to fit the button's
  // face.
  home.levelText->fontSize = 88;
  idle.playUILight = Shine(*play.node().Get<Image>());
  // Reads `levelReward`, so the map has to be stored in `home` before this builder runs.
  home.animRt_Home = {home.levelReward->node(), home.play_Btn, footer};
}

/// A captioned button in a column at the left (-1) or the right (1) edge. Answers the place for its picture.
Node& SideButton(Home& home, Node& panel, float side, int row, std::string key, TapHandler handler) {
  // The holder is what goes into the animation list, while the button inside it keeps its own
  // place and scale.
  Node& holder = panel.Child("SideButton").Anchored(side < 0 ? anchor::kTopLeft : anchor::kTopRight);
  // Rows run downwards: 0, 1 and 2 lie 336, 572 and 808 below the top of the panel.
  holder.At(-side * 108, -kHeaderHeight - 140 - 236 * static_cast<float>(row));
  (side < 0 ? home.animRt_Left : home.animRt_Right).emplace_back(holder);
  const auto button = kit::Button(holder, kit::Blue).Sized(168, 176).OnTap(std::move(handler));
  // The picture is a child of the button, so a caller reaches the button through the answer's
  // `Parent()`.
  Node& picture = button.node().Child("Picture").At(0, 20);
  kit::Label(button, std::move(key)).Font(42).Width(196).Outlined().At(0, -70);
  return picture;
}

/// A loose coin that bounces in whenever it is shown.
Node& LooseCoin(Node& parent, Vec2 place, float size) {
  Node& coin = kit::Icon(parent, "coin", size).At(place.x, place.y);
  // The keys are heights in the parent, not offsets, so they have to include `place.y`. For a coin
  // at height 8 they run 178, 8, 48, 8. A coin moved up or down later would still land at the old
  // height.
  const Curve bounce{{0, place.y + 170}, {0.24f, place.y}, {0.38f, place.y + 40}, {0.52f, place.y}};
  coin.Add<Animator>().clips = {{"drop", {{coin, AnimationClip::Track::kY, bounce}}}};
  return coin;
}

// Built from back to front: one loose coin behind the stack, the layers from the bottom up, then
// the other coin before them. The sizes and places are given at twice what is drawn, because the
// picture is scaled by half.
void BuildCoinStack(HomeBtnsAnimation& idle, Node& picture) {
  picture.Scaled(0.5f);
  idle.CoinInB = LooseCoin(picture, {-64, 8}, 130);
  // Each icon stands at zero inside a node that holds the layer's height, so moving the icon
  // starts from zero whichever layer it is.
  const auto layer = [&](float y) { return kit::Icon(picture.Child("Layer").At(14, y), "coin_stack", 160); };
  idle.CoinBot = layer(-56);
  idle.CoinCenter = layer(0);
  idle.CoinTop = layer(56);
  idle.CoinInF = LooseCoin(picture, {66, -50}, 130);
}

void BuildCalendar(HomeBtnsAnimation& idle, Node& picture) {
  idle.signComb = kit::Icon(picture, "signin", 128);
  // The tick's node hangs on the calendar icon, so it follows whatever moves that icon.
  const kit::PicturePiece tick = kit::Icon(idle.signComb->Child("Tick").At(4, -14), "tick", 84);
  idle.signCheck = tick;
  idle.CheckUILight = Shine(*tick);
  kit::Badge(picture, kit::Red, "!").root.At(72, 58).Add<NoSignController>();
}

void BuildSkinFan(HomeBtnsAnimation& idle, Node& picture) {
  idle.themeBtn1 = kit::Picture(picture, "Gift/Skin_Bg_1").Sized(92, 92).At(-26, 18).Turned(14);
  idle.themeBtn2 = kit::Picture(picture, "Gift/Skin_Broad_1").Sized(92, 92).At(28, 12).Turned(-16);
  idle.themeBtn3 = kit::Picture(picture, "Gift/Skin_Screw_1").Sized(88, 88).At(-4, -18);
}

void BuildSideButtons(Home& home, HomeBtnsAnimation& idle, Node& panel) {
  BuildCoinStack(idle, SideButton(home, panel, -1, 0, "home_shop", HANDLER(home, OnStoreClick)));
  Node& signin = SideButton(home, panel, -1, 1, "home_signin", HANDLER(home, OnSigninClick));
  // `SideButton` answers the picture's place, so its parent is the button itself.
  signin.Parent()->Add<SignBtn>();
  BuildCalendar(idle, signin);
  kit::Icon(SideButton(home, panel, -1, 2, "home_levels", HANDLER(home, OnLevelClick)), "levels", 128);
  BuildSkinFan(idle, SideButton(home, panel, 1, 0, "home_skins", HANDLER(home, OnThemeClick)));
  // The last entry on the right is the skins button only until the next right-hand button is made,
  // so this has to stay between the two calls.
  home.levelReward->themeBtn = home.animRt_Right.back();
  kit::Icon(SideButton(home, panel, 1, 1, "home_daily", HANDLER(home, OnDailyClick)), "daily", 128);
}

void BuildWinStreak(Home& home, Node& panel) {
  Node& holder = panel.Child("Streak").Anchored(anchor::kBottomLeft).At(420, kFooterHeight + 96);
  home.animRt_Left.emplace_back(holder);
  home.corVic = kit::StreakButton(holder);
  home.guardedControls.emplace_back(holder.Add<CanvasGroup>());
  Node& plate = home.corVic->node().At(-210, 0).Hidden();
  // Hangs on the plate, which starts hidden, so the question mark appears and goes with it.
  const auto details = kit::TapArea(plate, 96, 96).At(212, 0).OnTap(HANDLER(home, OnConvicDetailClick));
  kit::Picture(details, "UI/round_blue").Sized(80, 80);
  kit::Lettering(details, "?").Width(60).Outlined().At(0, 6);
}

void BuildDeveloperControls(Home& home, Node& panel) {
  const auto control = [&](float y, const char* caption, TapHandler handler) {
    // The empty key leaves the caption without a `LanguageText`, so the literal text is not tied
    // to a language key.
    const auto button = kit::Button(panel, kit::Grey, "").Sized(240, 100).Anchored(anchor::kBottomRight);
    button.At(-140, kFooterHeight + y).OnTap(std::move(handler)).Caption().text = caption;
  };
  control(180, "Unlock", HANDLER(home, OnUnlockAllClick));
  control(70, "Wipe", HANDLER(home, ClearData));
}

void BuildHome(Node& root) {
  const kit::ScreenParts screen = kit::Screen(root);
  Node& panel = screen.panel;
  screen.overlay.Add<CutsceneHost>();
  kit::TransitionAhead(root);
  // Last in the scene, so that everything is ready when it makes its entry.
  auto& home = root.Child("Home").Add<Home>();
  auto& idle = panel.Add<HomeBtnsAnimation>();
  home.panel = panel;
  home.BG = screen.background;

  // Comes before the shelves for two reasons: they are drawn over it and cover what sticks out of
  // its view, and the footer and the side buttons read `levelReward`.
  auto& map = BuildLevelMap(panel.Child("LevelMap").Stretched(0, kFooterHeight, 0, kHeaderHeight));
  home.levelReward = map;
  BuildHeader(home, panel);
  BuildFooter(home, idle, panel);
  BuildSideButtons(home, idle, panel);
  BuildWinStreak(home, panel);
  if (device::Current().Settings().DeveloperControls()) BuildDeveloperControls(home, panel);

  // These can be filled only now, since the footer and the streak are built after the map.
  map.playBtn = home.play_Btn;
  map.convicBtn = home.corVic;
  // The parent is the holder that carries the glow as well as the node, so the two move as one.
  idle.levelNow = map.ItemContr[LevelScrollController::kCurrent]->node().Parent();
}

/// A kind of popup that has nothing to show yet.
Builder ComingSoon(std::string titleKey, std::string icon) {
  // Captures by value, because the builder is called after the strings passed to `ComingSoon` are
  // gone.
  return [=](Node& root) {
    Node& body = kit::PopupFrame(root.Add<Popup>(), titleKey, {860, 700});
    kit::Icon(body, icon, 260).At(0, 40);
    kit::Label(body, "home_soon").Width(720).At(0, -190);
  };
}

}  // namespace

void RegisterHome(Templates& templates) {
  templates.Add("Scenes/Home", BuildHome);
  templates.Add("Prefabs/Popup/Achievement", ComingSoon("home_achievements", "trophy"));
  templates.Add("Prefabs/Popup/Wheel", ComingSoon("home_wheel", "star"));
  // The hook holds no reference to a scene. It looks the gift up when it is called, and does
  // nothing while there is none.
  GameHooks::skinUnlocked = [](int kind, int index) {
    if (Home::levelGift_SkinItem) Home::levelGift_SkinItem->UpdateSkinGift_ByUnlock(kind, index);
  };
}

}  // namespace quillon
