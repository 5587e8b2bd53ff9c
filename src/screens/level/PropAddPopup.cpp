/*
 * Fills the popup from the table row of the booster on offer and hands out one piece for coins or
 * for its video. Both ways of paying meet in Credit, whose flag outlives the hiding, so that
 * AfterPopupHide can tell a purchase from a plain close.
 */
#include "screens/level/PropAddPopup.h"

#include <algorithm>
#include <stdexcept>

#include "core/EventManager.h"
#include "core/ads/AdManager.h"
#include "core/language/LanguageService.h"
#include "engine/platform/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "screens/level/PayOrOpenStore.h"

namespace quillon {
namespace {

struct Offer {
  PropType booster;
  int price;
  // Index into the popup's `sprites`, whose order differs from this table's: Reset comes first
  // there, with 0.
  int sprite;
  RewardType video;
  TextKey title;
  TextKey pitch;
};

constexpr std::array kOffers{
    Offer{PropType::Undo, 700, 1, RewardType::Undo, "item_undo", "item_undo_describe3"},
    Offer{PropType::Screwdriver, 800, 2, RewardType::Screwdriver, "item_unscrew", "item_unscrew_describe3"},
    Offer{PropType::Bomb_Block, 500, 3, RewardType::Bomb_Block, "item_lighting", "item_lighting_describe3"},
    Offer{PropType::Reset, 600, 0, RewardType::Reset, "item_replay", "item_replay_describe3"},
};

const Offer& OfferOf(PropType booster) {
  const auto offer = std::ranges::find(kOffers, booster, &Offer::booster);
  // A `type` outside the four rows throws here, which OnPopupShow reaches before it sets a text or
  // a price.
  if (offer == kOffers.end()) throw std::logic_error("this kind of booster is not for sale");
  return *offer;
}

}  // namespace

void PropAddPopup::OnPopupShow() {
  const Offer& offer = OfferOf(type);
  title->text = Localized(offer.title);
  content->text = Localized(offer.pitch);
  Log::Debug("{} {} {}", static_cast<int>(type), title->text, content->text);
  myPrice_ = offer.price;
  price->text = std::to_string(myPrice_);
  icon->sprite = sprites[offer.sprite];
}

void PropAddPopup::OnCoinBtnClick() {
  // With too few coins nothing is credited, and the offer is not hidden from here.
  if (!PayOrOpenStore(myPrice_)) return;
  SeePriceLeave(*this, cointCount ? cointCount->Get<CoinType1>() : nullptr);
  Credit();
  ForceHide();
}

void PropAddPopup::OnADBtnClick() { AdManager::Instance()->OnAdBtnClick(OfferOf(type).video); }

void PropAddPopup::OnRewardFinish() {
  // Any video closes the offer, the small store's too, but only its own earns the booster.
  if (AdManager::rewardType == OfferOf(type).video) Credit();
  ForceHide();
}

void PropAddPopup::Credit() {
  GameData::AddStock(type, 1);
  getBooster_ = true;
}

void PropAddPopup::AfterPopupHide() {
  Log::Debug("GetBooster {} {}", getBooster_, static_cast<int>(type));
  // Undo and Reset just stay in stock; the other two raise the event, and only after a purchase.
  if (!getBooster_ || (type != PropType::Screwdriver && type != PropType::Bomb_Block)) return;
  Log::Debug("Show - ");
  EventManager::TriggerEvent("ClickProp", type, false);
}

}  // namespace quillon
