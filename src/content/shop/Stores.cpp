/*
 * Builds the full store page and the small free-coins popup, and registers both. The store is a
 * scrolling list of shelves for the daily deals, the free coins and the player's stock, with the
 * awning, sign and header fixed over it. Shelf returns the room between its heading and its plank,
 * and the section builders put their goods there. The free-coins button and amount are shared by
 * both popups, each passing its own tap handler.
 */
#include <algorithm>

#include "content/Registry.h"
#include "content/level/LevelKit.h"
#include "content/level/OfferKit.h"
#include "content/shop/ShopKit.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "progression/coins/CoinType1.h"
#include "progression/rewards/BoosterItem.h"
#include "progression/shop/FreeCoins.h"
#include "progression/shop/PurchaseItem.h"
#include "progression/shop/StockLabel.h"
#include "progression/shop/StoreMiniPopup.h"
#include "progression/shop/StorePopup.h"
#include "screens/widgets/scroll/ScrollRectChild.h"

namespace quillon {
namespace {

/// The list starts under the awning's flaps. A shelf is as wide as the widest screen.
constexpr float kListTop = 220, kShelfWidth = 1440, kHeadingHeight = 170, kPlankHeight = 70;

/// A plate with a clock on its left end; answers the text on it.
kit::LabelPiece Timer(Node& parent, float width, float height) {
  // All measures follow the height: at 116 the clock is about 139 across, and the text is about 60
  // high and starts 98.6 from the left.
  const kit::PicturePiece plate = kit::Picture(parent, "UI/pill").Sized(width, height);
  kit::Icon(plate, "clock", height * 1.2f).Anchored(anchor::kLeft).At(height * 0.3f, 6);
  return kit::Lettering(plate).Font(height * 0.52f).Stretched(height * 0.85f, 4, 26, 0);
}

/// The video button, and the countdown that takes its place.
Node& FreeCoinsButton(Node& parent, TapHandler handler) {
  // The button and the countdown lie on the same spot under one holder, whose FreeCoins component
  // gets both. Callers place the holder, so the two move together.
  Node& place = parent.Child("FreeCoins");
  auto& offer = place.Add<FreeCoins>();
  offer.FreeCoin_Btn = kit::VideoButton(place).OnTap(std::move(handler));
  offer.FreeCoin_CD = Timer(place, 360, 116);
  return place;
}

kit::LabelPiece FreeCoinsAmount(Node& parent) {
  return kit::Lettering(parent, "+" + std::to_string(FreeCoins::kAmount)).Font(112).Width(440).Outlined(kit::Orange);
}

/// A heading over a plank, with room between them for goods of that height. Answers that room.
Node& Shelf(Node& list, std::string titleKey, float height) {
  // The three heights add up so that the goods get just what was asked for: 270 makes a shelf of
  // 170 + 270 + 70 = 510.
  Node& shelf = list.Child("Shelf").Sized(kShelfWidth, kHeadingHeight + height + kPlankHeight);
  const kit::PicturePiece ribbon = kit::Picture(shelf, "UI/ribbon").Sized(640, 140).Anchored(anchor::kTop).At(0, -86);
  kit::Label(ribbon, std::move(titleKey)).Font(58).Width(490).Outlined(kit::Orange).At(0, kit::kFaceRise);
  // The plank hangs from its upper edge, which is 12 above the bottom of the goods' room, so goods
  // that reach the bottom overlap it.
  kit::Plank(shelf).Anchored(anchor::kBottom).At(0, kPlankHeight + 12);
  return shelf.Child("Goods").Stretched(0, kPlankHeight, 0, kHeadingHeight);
}

// The id picks the hue, the place and the popup's slots, so it must stay within the three hues
// listed here.
void BuildDeal(StorePopup& popup, Node& shelf, int id) {
  constexpr kit::Hue kHues[] = {kit::Green, kit::Blue, kit::Purple};
  // Ids 0, 1 and 2 land at -346, 0 and 346, which leaves 12 between cards. Half the card's height,
  // 240, stands it on the bottom of the shelf.
  Node& card = kit::OfferCard(shelf, kHues[id], 334, 480).Anchored(anchor::kBottom).At(346.0f * (id - 1), 240);
  auto& item = card.Add<PurchaseItem_Single>();
  popup.purchases_Daily[id] = item;
  kit::Rays(card, 300, kWhite).At(0, 78);
  item.myBoosterItem = kit::RewardCell(card, 210);
  item.purchases_pos = {item.myBoosterItem->node().At(0, 84)};

  const bool byVideo = id == StorePopup::kVideoDeal;
  // The tap area is the parent of the coloured face, and the deal's id is bound to its handler.
  const auto button = kit::TapArea(card, 276, 130).At(0, -136).OnTap(HANDLER(popup, OnDailyPurchaseClick, id));
  const kit::Hue hue = byVideo ? kit::Blue : kit::Green;
  Node& onOffer = kit::Picture(button, byVideo ? "UI/button_blue" : "UI/button_green").Stretched();
  popup.dailyReward_Mask_CanGet[id] = onOffer;
  // The price, or "Free", with its icon just before it, the two in the middle of the button.
  constexpr float kIconSize = 66, kGap = 10, kCaptionWidth = 176;
  // The caption moves right by half the icon and gap, (66 + 10) / 2 = 38, which centres the pair.
  const auto caption = [&](std::string key) {
    return kit::Label(onOffer, std::move(key))
        .Font(52)
        .Width(kCaptionWidth)
        .Outlined(hue)
        .At((kIconSize + kGap) / 2, kit::kFaceRise);
  };
  // The price label is made for every deal so that item.myPrice always refers to a text. The video
  // deal hides it and shows "free" in its place.
  item.myPrice = caption("");
  Text& shown = byVideo ? *caption("free") : *item.myPrice;
  if (byVideo) item.myPrice->node().Hidden();
  // The icon is set against the text that is really shown, so it must follow the choice above.
  kit::Icon(onOffer, byVideo ? "video" : "coin", kIconSize).At(-kCaptionWidth / 2, kit::kFaceRise).Before(shown, kGap);

  // One node holds the shade, the tick and the sold sign, so the popup can switch the whole state
  // at once.
  Node& taken = card.Child("Taken").Stretched();
  popup.dailyReward_Mask_Got[id] = taken;
  kit::Picture(taken, "UI/rounded").Stretched(17, 29, 17, 17).Tinted(Rgb(0x3a1a06, 0.5f));
  kit::Icon(taken, "tick", 120).At(84, 10);
  Node& sign = kit::Picture(taken, "UI/toast").Sized(276, 100).At(0, -132);
  kit::Label(sign, "shop_sold").Font(46).Width(236).Ink(kit::kCream);
}

void BuildDeals(StorePopup& popup, Node& list) {
  Node& shelf = Shelf(list, "shop_deals", 570);
  popup.TimeDaily = Timer(shelf, 400, 76);
  // Timer answers the text, not the plate, so the plate has to be moved through the text's parent.
  popup.TimeDaily->node().Parent()->Anchored(anchor::kTop).At(0, -34);
  for (int id = 0; id < StorePopup::kDealCount; ++id) BuildDeal(popup, shelf, id);
}

void BuildFreeCoins(StorePopup& popup, Node& list) {
  // The card is as wide as the row of deals: 2 * 346 + 334 = 1026.
  Node& card = kit::OfferCard(Shelf(list, "shop_free_coins", 400), kit::Orange, 1026, 400);
  kit::Rays(card, 380, kWhite).At(-250, 6);
  popup.purchase = {kit::Icon(card, "coins_pile", 330).At(-250, 16)};
  FreeCoinsAmount(card).At(220, 92);
  FreeCoinsButton(card, HANDLER(popup, OnCoinsPurchaseClick, 0)).At(220, -70);
  kit::CirclingSparkle(card);
}

/// What the player has already, in a row as wide as the screen. It is a scroll view of its own, so that a drag across
/// it still scrolls the list.
void BuildToolbox(Node& list, Node& screen) {
  constexpr float kHeight = 270, kWidest = 284, kSpacing = 16, kPadding = 24;
  const struct {
    PropType type;
    const char* icon;
    const char* nameKey;
  } tools[] = {{PropType::Undo, "undo", "item_undo"},
               {PropType::Screwdriver, "screwdriver", "item_unscrew"},
               {PropType::Bomb_Block, "bomb", "item_lighting"},
               {PropType::Reset, "reset", "item_replay"}};
  const auto count = static_cast<float>(std::size(tools));
  // The cards shrink to fit a narrow screen and stop growing at 284: a width of 1080 gives (1080 -
  // 48 - 48) / 4 = 246, while 1440 would give 336 and is capped.
  const float width = std::min(kWidest, (screen.Size().x - 2 * kPadding - (count - 1) * kSpacing) / count);

  ScrollRect& row = kit::ScrollView(Shelf(list, "shop_stock", kHeight), {screen.Size().x, kHeight}, kHeight);
  // The row moves sideways only, which leaves vertical drags to the list around it.
  row.horizontal = true;
  row.vertical = false;
  row.node().Add<ScrollRectChild>();
  auto& layout = row.content->Add<LayoutGroup>();
  layout.spacing = {kSpacing, 0};
  layout.padding = {kPadding, 0};
  for (const auto& [type, icon, nameKey] : tools) {
    Node& card = kit::Picture(*row.content, "UI/card").Sized(width, kHeight);
    // The icon ends 123 from the card's left edge and the stock text starts at 140, whatever the
    // width.
    kit::Icon(card, icon, 110).At(-width / 2 + 68, 30);
    kit::Label(card, nameKey).Font(40).Width(width - 24).At(0, -84);
    auto& stock = card.Add<StockLabel>();
    stock.type = type;
    // From just past the icon to the card's edge, clear of both.
    stock.label = kit::Lettering(card).Font(68).Width(width - 152).Outlined(kit::kInk).At(64, 24);
  }
  // The cards must be laid out before the position is set, since a normalized position is a share
  // of the content's final length. Zero then starts the row at its left end.
  layout.Arrange();
  row.SetNormalizedPosition({0, 0});
}

void BuildStore(Node& root) {
  auto& popup = root.Add<StorePopup>();
  kit::Wall(popup);

  popup.scrollViewRt = kit::ScrollView(root, {kShelfWidth, 0}, 0);
  // Stretching replaces the height of 0 given above: the list fills the screen from the banner up
  // to 220 below the top.
  popup.scrollViewRt->node().Stretched(0, kit::kBannerHeight, 0, kListTop);
  Node& list = *popup.scrollViewRt->content;
  auto& layout = list.Add<LayoutGroup>();
  layout.columns = 1;
  layout.padding = {0, 66};
  // The list has one column, so the order of these calls is the order of the shelves.
  BuildDeals(popup, list);
  BuildFreeCoins(popup, list);
  BuildToolbox(list, root);

  kit::Picture(root, "Shop/awning").Anchored(anchor::kTop).Pivoted(anchor::kTop);
  Node& sign = kit::Picture(root, "Shop/sign").Sized(360, 170).Anchored(anchor::kTop).At(0, -104);
  for (const float side : {-1.0f, 1.0f}) kit::Picture(sign, "Shop/stud").At(side * 146, 9);
  // Clear of the studs, outline and all.
  kit::Label(sign, "home_shop").Font(76).Width(220).Outlined(kit::kInk).At(0, 8);
  popup.myCoin = kit::PageHeader(popup, false);
}

void BuildMiniStore(Node& root) {
  auto& popup = root.Add<StoreMiniPopup>();
  Node& body = kit::PopupFrame(popup, "shop_free_coins", {880, 1020});
  Node& card = kit::OfferCard(body, kit::Orange, 700, 520).At(0, 120);
  kit::Rays(card, 480, kWhite).At(0, 20);
  auto& cell = card.Add<PurchaseItem>();
  // These three lists go together by position: one entry each for the kind, the amount and the
  // place.
  cell.purchases_type = {RewardType_In::Coins};
  cell.purchases_count = {FreeCoins::kAmount};
  cell.purchases_pos = {kit::Icon(card, "coins_pile", 340).At(0, 60)};
  popup.purchase = {cell};
  FreeCoinsAmount(card).At(0, -156);
  kit::CirclingSparkle(card);
  kit::Label(body, "shop_every", {std::to_string(FreeCoins::CD / 60)}).Width(720).At(0, -196);
  // The holder is placed in the popup's body, below the card, not inside it as in the store.
  FreeCoinsButton(body, HANDLER(popup, OnPurchaseClick, StoreMiniPopup::kFreeCoins)).At(0, -336);
}

}  // namespace

void RegisterStores(Templates& templates) {
  templates.Add("Prefabs/Popup/Store", BuildStore);
  templates.Add("Prefabs/Popup/MiniStore", BuildMiniStore);
}

}  // namespace quillon
