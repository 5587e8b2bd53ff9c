/*
 * Builds the profile popup: a portrait, a name that can be changed and a grid of avatars.
 * BuildProfile makes the frame and passes the popup on to BuildNameEditor and BuildGrid, which
 * fill in its fields. The avatar cells are not made here; the popup receives BuildCell as a
 * template and headRoot as the place to put them.
 */
#include "content/Registry.h"
#include "content/kit/Kit.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "screens/menus/HeadIconItem.h"
#include "screens/menus/HeadIconPopup.h"

namespace quillon {
namespace {

/// All sixteen avatars show at once, four by four.
constexpr float kCell = 188, kGap = 8;
// Four rows, the three gaps between them and one gap each above and below: 752 + 24 + 16 = 792.
constexpr float kGridHeight = 4 * kCell + 3 * kGap + 2 * kGap;

void BuildCell(Node& root) {
  auto& item = root.Sized(kCell, kCell).Add<HeadIconItem>();
  const auto button = kit::TapArea(root, kCell, kCell);
  item.btn = button;
  item.icon = button.node().Child("Avatar").Stretched(10, 10, 10, 10).Add<Image>();
  // The tick hangs from the ring, so showing or hiding the ring does both.
  item.tick = kit::Picture(button, "UI/avatar_ring").Stretched().Hidden();
  kit::Icon(*item.tick, "tick", 76).At(62, -62);

  // A blocking sibling laid over the avatar's button, so that a locked avatar is not picked by a
  // tap. The lock, its text and the unlock button are children and vanish with it.
  item.mask = kit::Picture(root, "UI/rounded").Stretched(12, 12, 12, 12).Tinted({0, 0, 0, 0.55f}).Blocking().Hidden();
  item.lockGo = kit::Icon(*item.mask, "lock", 80).At(0, 32);
  item.lockText = kit::Lettering(*item.mask).Font(32).Width(150).Outlined().At(0, -46);
  item.unlockBtn = kit::IconButton(*item.mask, kit::Blue, "video", 110);
}

void BuildNameEditor(HeadIconPopup& popup, Node& body) {
  kit::Label(body, "profile_name").Font(40).Width(480).Ink(kit::kSoftInk).Left().At(-112, 535);
  const auto button = kit::TapArea(body, 550, 130).At(140, 435);
  const auto plate = kit::Picture(button, "UI/card").Stretched(0, 6, 50, 6);
  const auto pencil = kit::Picture(button, "UI/button_blue").Sized(120, 128).Anchored(anchor::kRight).At(-60, 0);
  kit::Icon(pencil, "pencil", 78).At(0, kit::kFaceRise);
  const auto name = kit::Lettering(plate).Font(48).Left().Stretched(28, 0, 90, 0);
  // Lets a long name shrink to 0.4 of its size, from 48 to about 19, before it runs out of room.
  name->minScale = 0.4f;

  auto& editor = plate.node().Add<InputField>();
  // One lettering serves as both the label of the input field and the name that the popup shows,
  // so the two cannot differ.
  editor.label = popup.myId = name;
  // The field starts closed to input; the button around the plate and the pencil is what takes the
  // first tap.
  editor.interactable = false;
  editor.characterLimit = HeadIconPopup::kLongestName;
  popup.changeNameInput = popup.inputField = editor;
  popup.changeNameBtn = button;
}

void BuildGrid(HeadIconPopup& popup, Node& body) {
  kit::Label(body, "profile_avatars").Font(46).Width(800).At(0, 250);
  const auto tray = kit::Picture(body, "UI/card").Sized(856, kGridHeight + 28).At(0, -208);
  // View and content are equally high, 792 + 8 = 800, so four rows fit without scrolling.
  ScrollRect& view = kit::ScrollView(tray, {840, kGridHeight + 8}, kGridHeight + 8);
  popup.myScroller = view;
  popup.headRoot = view.content->Child("Avatars").Anchored(anchor::kTop).Pivoted(anchor::kTop);
  auto& grid = popup.headRoot->Add<LayoutGroup>();
  grid.columns = HeadIconPopup::kColumns;
  grid.spacing = {kGap, kGap};
  grid.padding = {0, kGap};
  popup.HeadIconItemTemplate = BuildCell;
}

void BuildProfile(Node& root) {
  auto& popup = root.Add<HeadIconPopup>();
  Node& body = kit::PopupFrame(popup, "profile_title", {980, 1400});
  const auto portrait = kit::Picture(body, "UI/card_gold").Sized(260, 260).At(-290, 450);
  popup.myHead = portrait.node().Child("Avatar").Sized(224, 224).Add<Image>();
  BuildNameEditor(popup, body);
  BuildGrid(popup, body);
}

}  // namespace

void RegisterProfile(Templates& templates) { templates.Add("Prefabs/Popup/HeadIcon", BuildProfile); }

}  // namespace quillon
