/*
 * Builds the popup with the scrolling grid of levels, and the cell that the grid repeats.
 * BuildLevelList does not make cells itself: it hands LevelPopup the scroll view, BuildCell as the
 * template, a root for the cells and the measures of the grid. The grid and the track in each cell
 * share kPitch, so the dots stay midway between neighbours when it changes.
 */
#include "content/Registry.h"
#include "content/kit/Kit.h"
#include "engine/ui/ScrollRect.h"
#include "screens/menus/LevelItem.h"
#include "screens/menus/LevelPopup.h"

namespace quillon {
namespace {

/// Both ways, so that one track fits along a row and down to the next.
constexpr float kPitch = 280;
constexpr float kDisc = 184;

void BuildCell(Node& root) {
  auto& item = root.Add<LevelItem>();
  // Sprites and outlines are parallel lists in the order green, orange, grey; change both
  // together.
  item.sprites = {Sprite::Load("Sprites/UI/round_green"), Sprite::Load("Sprites/UI/round_orange"),
                  Sprite::Load("Sprites/UI/round_grey")};
  item.outlines = {kit::Shade(kit::Green), kit::Shade(kit::Orange), kit::Shade(kit::Grey)};

  item.light = kit::Rays(root, 330, Rgb(0xffc93a));
  item.track = root.Child("Track");
  for (const float step : {-1, 0, 1}) {
    // The dots lie at 109, 140 and 171, with a radius of 10. That fits the gap between this disc,
    // which ends at 92, and the next, which begins at 188.
    kit::Picture(*item.track, "UI/circle").Sized(20, 20).Tinted(Rgb(0xc99a5e)).At(kPitch / 2 + 31 * step, 0);
  }
  const auto button = kit::TapArea(root, kDisc, kDisc).OnTap(HANDLER(item, OnLevelClick));
  item.icon = kit::Picture(button, "UI/round_grey").Stretched();
  item.levelText = kit::Lettering(button).Font(68).Width(kDisc - 52).Outlined().At(0, kit::kFaceRise);
  item.leaf = kit::Icon(button, "leaf", 80).At(66, 66);
}

void BuildLevelList(Node& root) {
  auto& popup = root.Add<LevelPopup>();
  Node& body = kit::PopupFrame(popup, "level_list_title", {980, 0});
  // As tall as the screen allows.
  body.Anchored(anchor::kBottom, anchor::kTop).At(0, 10).SetSize({980, root.Size().y - 320});
  kit::Label(body, "level_list_hint").Font(42).Width(820).Anchored(anchor::kTop).At(0, -150);

  const auto tray = kit::Picture(body, "UI/card").Stretched(58, 76, 58, 200);
  // The width is what the insets leave: 980 less 2 x 58 for the tray and 2 x 8 for the view gives
  // 848.
  ScrollRect& view = kit::ScrollView(tray, {848, 0}, 0);
  view.node().Stretched(8, 10, 8, 12);
  view.onValueChanged = {&popup, [&popup] { popup.OnValueChanged(); }};
  popup.levelSV = {.sr = view,
                   .itemTemplate = BuildCell,
                   .root = view.content,
                   .itemRoot = view.content->Child("Cells").Anchored(anchor::kTop),
                   .padding = {.columnPitch = kPitch, .rowPitch = kPitch, .top = 150, .extraHeight = 20}};
}

}  // namespace

void RegisterLevelList(Templates& templates) { templates.Add("Prefabs/Popup/Level", BuildLevelList); }

}  // namespace quillon
