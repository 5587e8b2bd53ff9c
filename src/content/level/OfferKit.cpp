#include "content/level/OfferKit.h"

#include "engine/render/Text.h"
#include "engine/ui/LayoutGroup.h"
#include "screens/level/LeaveLevelPopup.h"
#include "screens/level/Lose_InGameItem.h"
#include "screens/widgets/DoScale.h"
#include "screens/widgets/Followers.h"

namespace quillon::kit {
namespace {

/// The cost and its icon stand together in the middle of the button, the icon just before the cost as drawn, so that
/// a long cost has the button's width and a short one keeps its icon close.
PayParts PayButton(Node& parent, Hue hue, std::string_view icon, std::string costKey, const Gain& gain) {
  const bool tall = !gain.key.empty();
  const ButtonPiece button = Button(parent, hue).Sized(400, tall ? 210 : 160);
  if (tall) {
    Label(button, gain.key, {std::to_string(gain.amount)}).Font(62).Width(330).Outlined(hue).At(0, 52);
  }

  constexpr float kIconSize = 76, kGap = 12, kCostWidth = 240;
  const float y = tall ? -30 : kFaceRise;
  // Beside a pay button, gain shrinks with gain and cost with cost, as every row of captions does.
  const LabelPiece cost =
      Label(button, std::move(costKey)).Font(60).Width(kCostWidth).Outlined(hue).At((kIconSize + kGap) / 2, y);
  auto& beside = Icon(button, icon, kIconSize).At(-kCostWidth / 2, y).node().Add<BeforeText>();
  beside.text = *cost;
  beside.gap = kGap;
  return {button, cost};
}

}  // namespace

PicturePiece Showpiece(Node& parent, std::string_view icon, float y) {
  Rays(parent, 520).At(0, y);
  const PicturePiece picture = Icon(parent, icon, 330).At(0, y);
  auto& breath = picture.node().Add<DoScale>();
  breath.minScale = 1.03f;
  breath.maxScale = 0.97f;
  return picture;
}

PayParts CoinButton(Node& parent, int price, const Gain& gain) {
  const PayParts parts = PayButton(parent, Green, "coin", "", gain);
  parts.price->text = std::to_string(price);
  return parts;
}

ButtonPiece VideoButton(Node& parent, const Gain& gain) {
  return PayButton(parent, Blue, "video", "free", gain).button;
}

Node& WarningFlip(LeaveLevelPopup& popup, Node& body, float y, Vec2 size) {
  Node& face = body.Child("Face").At(0, y).Sized(size.x, size.y);
  const PicturePiece back = Picture(body, "UI/card").Named("Warning").At(0, y).Sized(size.x, size.y);
  auto& card = back.node().Add<Lose_InGameItem>();
  card.originInGame = face;
  card.LoseInGame_Init();
  popup.loseInGame = card;

  // Clear of the hearts on either side, outline and all.
  Label(back, "leave_warning").Font(68).Width(500).Outlined(Red).Anchored(anchor::kTop).At(0, -84);
  for (const float side : {-1.0f, 1.0f}) {
    Icon(back, "broken_heart", 96).Anchored(anchor::kTop).At(side * 330, -88).Turned(-side * 12);
  }
  Label(back, "leave_confirm").Font(42).Width(size.x - 80).Anchored(anchor::kBottom).At(0, 68);

  Node& stakes = back.node().Child("Stakes").At(0, -12);
  stakes.Add<LayoutGroup>().spacing = {50, 0};
  card.coinGo = Icon(stakes, "coins_pile", 240);
  card.count_Coin = Lettering(*card.coinGo).Font(76).Width(260).Outlined(kInk).At(0, -92);
  card.image_CorVic = Icon(stakes, "streak_1", 240);
  card.corvicGo = card.image_CorVic->node();
  for (std::size_t i = 0; i < card.corVicSprites.size(); ++i) {
    card.corVicSprites[i] = Sprite::Load("Sprites/Icon/streak_" + std::to_string(i + 1));
  }
  return face;
}

}  // namespace quillon::kit
