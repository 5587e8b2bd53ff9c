/*
 * Builds the page where skins are looked at, chosen and bought, and registers it as the Theme
 * template. Layout first works out the heights from the screen, and the showcase, sheet and tabs
 * all take their places from it. Each tab has its own scroll view, whose grid is left empty here;
 * the popup receives BuildThemeItem as the template for its cells. The footer stacks the hint, the
 * level lock and the offers in one place.
 */
#include <algorithm>

#include "content/Registry.h"
#include "content/level/OfferKit.h"
#include "content/shop/ShopKit.h"
#include "engine/scene/Camera.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "progression/coins/CoinType1.h"
#include "progression/skins/SkinKind.h"
#include "progression/skins/SkinShowcase.h"
#include "progression/skins/ThemeItem.h"
#include "progression/skins/ThemePopup.h"

namespace quillon {
namespace {

constexpr float kFooterHeight = 236, kSheetRim = 12, kTabHeight = 140;
constexpr float kSheetBottom = kit::kBannerHeight + kFooterHeight;
constexpr float kCellSize = 280;
constexpr Vec2 kGridPadding{24, 22};
/// The grid's height on the reference screen, where it shows two rows and a half.
constexpr float kGridHeight = 780;

/// From the banner up: the offer, the sheet with the grid, the tabs. The showcase takes what height is left, but on a
/// taller screen the grid grows first, until it shows every row of the longest kind.
struct Layout {
  explicit Layout(float screenHeight) {
    std::size_t most = 0;
    for (int kind = 0; kind < skins::kKindCount; ++kind) most = std::max(most, skins::Locks(kind).size());
    // Rounds up, so a part-filled row counts as a whole one: with 3 columns, 10 skins would need
    // (10 + 2) / 3 = 4 rows.
    const auto rows = static_cast<float>((most + ThemePopup::kColumns - 1) / ThemePopup::kColumns);
    // The gap under the last row is taken off again, since only the padding follows it.
    const float whole = 2 * kGridPadding.y + rows * ThemePopup::kRowHeight - (ThemePopup::kRowHeight - kCellSize);
    // At the reference height this gives 780, and a screen 100 taller gives 880, up to the whole
    // grid; a shorter screen keeps 780. std::clamp needs its upper bound to be no less than the
    // lower, so the longest kind must fill at least 780.
    gridHeight = std::clamp(kGridHeight + screenHeight - Camera::kReferenceSize.y, kGridHeight, whole);
  }
  // The rim counts twice, below and above the grid.
  float SheetTop() const { return kSheetBottom + gridHeight + 2 * kSheetRim; }
  // The window starts 94 above the sheet, while the tabs reach from 6 to 146 above it, so their
  // upper part stands in front of the showcase.
  float ShowcaseBottom() const { return SheetTop() + kTabHeight / 2 + 24; }

  float gridHeight;
};

void BuildThemeItem(Node& root) {
  auto& item = root.Sized(kCellSize, kCellSize).Add<ThemeItem>();
  const kit::ButtonPiece button = kit::TapArea(root, kCellSize, kCellSize);
  item.btn = button;
  kit::Picture(button, "UI/card").Stretched();
  // Despite its name, this is a gold card that sticks out 8 on every side as a border; the tick
  // icon itself is in item.choose.
  item.tick = kit::Picture(button, "UI/card_gold").Stretched(-8, -8, -8, -8).Hidden();
  item.icon = kit::Picture(button, "ScrewTheme/0").Sized(232, 232);
  // The shade and the lock share this parent, so the item can show or hide both through one node.
  item.mask = button.node().Child("Cover").Stretched();
  kit::Picture(*item.mask, "UI/rounded").Stretched(4, 4, 4, 4).Tinted(Rgb(0x5a2f12, 0.12f));
  kit::Icon(*item.mask, "lock", 84).At(92, -88);
  item.choose = kit::Icon(button, "tick", 104).At(88, -88).Hidden();
}

/// Two boards screwed to a panel, before the background.
SkinShowcase& BuildShowcase(Node& root, const Layout& layout) {
  Node& window = root.Child("Window").Stretched(0, layout.ShowcaseBottom(), 0, 0);
  // Pictures larger than the window are cut at its edges rather than spilling over the sheet.
  window.Add<RectClip>();
  const kit::PicturePiece background = kit::Picture(window, "Background/0").At(0, 120);
  kit::Plank(root).Anchored(anchor::kBottom).At(0, layout.ShowcaseBottom() + 4);

  auto& showcase = window.Child("Showcase").Stretched(0, 60, 0, 170).Add<SkinShowcase>();
  showcase.background = background;
  Node& model = showcase.node().Child("Model");
  showcase.model = model;
  // The board is turned a quarter, so kHeight, given as its width, becomes its height on the
  // screen.
  showcase.board = kit::Picture(model, "Broad/board_0").Sized(SkinShowcase::kHeight, 600).Turned(90);
  // The two bars cross in the middle, tilted 27 degrees either way.
  for (const float side : {-1.0f, 1.0f}) {
    const Color wood = side < 0 ? Rgb(0x3cc4cf) : Rgb(0xf2705a);
    kit::Picture(model, "Block/bar").Sized(560, 112).Turned(side * 27).Tinted(wood);
  }
  // The outer screws lie on the bars' centre lines, as 196 * tan(27°) is about 100, and the middle
  // one holds the crossing. A change of the tilt or of these places needs the other changed too.
  for (const Vec2 place : {Vec2(-196, 100), Vec2(196, 100), Vec2(0, 0), Vec2(-196, -100), Vec2(196, -100)}) {
    // emplace_back returns the new entry, so its layers are filled in place. All of them start as
    // the same hole picture, stacked on one spot.
    for (Ref<Image>& layer : showcase.screws.emplace_back()) {
      layer = kit::Picture(model, "Hole/hole").Sized(104, 104).At(place.x, place.y);
    }
  }
  return showcase;
}

void BuildTab(ThemePopup::Tab& tab, Node& sheet, float gridHeight, float x, std::string_view icon, std::string key,
              TapHandler handler) {
  const auto button = kit::Button(sheet, kit::Blue).Sized(324, kTabHeight).Anchored(anchor::kTop);
  button.At(x, kTabHeight / 2 + 6).OnTap(std::move(handler));
  kit::Picture(button, icon).Sized(88, 88).At(-104, kit::kFaceRise);
  kit::Label(button, std::move(key)).Font(44).Width(196).Outlined(kit::kInk).At(42, kit::kFaceRise);
  tab.btn = button.node().Get<Image>();
  // The plain look is taken from the button as just built, so this must come before anything
  // changes its sprite.
  tab.sprite_NoChose = tab.btn->sprite;
  tab.sprite_Chose = Sprite::Load("Sprites/UI/button_orange");

  tab.scroller = kit::ScrollView(sheet, {980, gridHeight}, 0);
  // Every tab's scroller starts disabled, so none is in use until the popup picks a kind.
  tab.scroller->SetEnabled(false);
  auto& grid = tab.scroller->content->Add<LayoutGroup>();
  grid.columns = ThemePopup::kColumns;
  // Cell and gap add up to kRowHeight, the step by which Layout counts the rows; the two must
  // agree or the last row would not fit.
  grid.spacing = {40, ThemePopup::kRowHeight - kCellSize};
  grid.padding = kGridPadding;
}

// The hint, the level lock and the offers overlap in the footer, and only the hint starts visible.
// The popup gets a reference to each so that it can swap them.
void BuildOffers(ThemePopup& popup, Node& footer) {
  Node& hint = kit::Picture(footer, "UI/toast").Sized(780, 110);
  kit::Label(hint, "skin_hint").Font(44).Width(700).Ink(kit::kCream);
  popup.hint = hint;

  popup.levelLockGo = kit::Picture(footer, "UI/pill").Sized(780, 120).Hidden();
  popup.levelText = kit::Lettering(*popup.levelLockGo).Font(54).Width(700).At(0, 2);

  Node& offers = footer.Child("Offers").Hidden();
  popup.coinLockGo = offers;
  const kit::PayParts coins = kit::CoinButton(offers, ThemePopup::kPrice, {"skin_random"});
  coins.button.At(-230, 0).OnTap(HANDLER(popup, OnCoinClick));
  popup.coinText = coins.price;
  kit::VideoButton(offers, {"skin_this"}).At(230, 0).OnTap(HANDLER(popup, OnAdsClick));
}

void BuildTheme(Node& root) {
  auto& popup = root.Add<ThemePopup>();
  popup.themeItemTemplate = BuildThemeItem;
  kit::Wall(popup);
  // Wall has stretched the popup's node, which is this root, so the height is read only after that
  // call.
  const Layout layout(root.Size().y);
  popup.showcase = BuildShowcase(root, layout);

  const float top = layout.SheetTop();
  Node& sheet = kit::Picture(root, "UI/bubble").Sized(1020, top - kSheetBottom).Anchored(anchor::kBottom);
  // The sheet is placed by its middle, hence the mean of its two edges.
  sheet.At(0, (top + kSheetBottom) / 2);
  const auto tab = [&](int kind, float x, std::string_view icon, std::string key, TapHandler handler) {
    BuildTab(popup.tabs[kind], sheet, layout.gridHeight, x, icon, std::move(key), std::move(handler));
  };
  // Each tab is stored under its kind, not in order of creation. At 338 apart, buttons 324 wide
  // leave 14 between them.
  tab(skins::kScrew, -338, "Gift/Skin_Screw_1", "skin_screws", HANDLER(popup, OnScrewBtnClick));
  tab(skins::kBoard, 0, "Gift/Skin_Broad_1", "skin_boards", HANDLER(popup, OnBroadBtnClick));
  tab(skins::kBackground, 338, "Gift/Skin_Bg_1", "skin_backgrounds", HANDLER(popup, OnThemeBtnClick));
  BuildOffers(popup, root.Child("Footer").Anchored(anchor::kBottom).At(0, kit::kBannerHeight + kFooterHeight / 2));

  popup.myCoin = kit::PageHeader(popup, true);
  // The header must be made with its add button, because the popup takes that button from the
  // counter here.
  popup.miniStore = popup.myCoin->add->Get<Button>();
}

}  // namespace

void RegisterSkinCatalogue(Templates& templates) { templates.Add("Prefabs/Popup/Theme", BuildTheme); }

}  // namespace quillon
