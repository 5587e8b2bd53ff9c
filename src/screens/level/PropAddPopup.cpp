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
  int sprite;
  RewardType video;
};

constexpr std::array kOffers{
    Offer{PropType::Undo, 700, 1, RewardType::Undo},
    Offer{PropType::Screwdriver, 800, 2, RewardType::Screwdriver},
    Offer{PropType::Bomb_Block, 500, 3, RewardType::Bomb_Block},
    Offer{PropType::Reset, 600, 0, RewardType::Reset},
};

const Offer& OfferOf(PropType booster) {
  const auto offer = std::ranges::find(kOffers, booster, &Offer::booster);
  if (offer == kOffers.end()) throw std::logic_error("this kind of booster is not for sale");
  return *offer;
}

}  // namespace

void PropAddPopup::OnPopupShow() {
  const std::string key = "item_" + LanguageService::GetBoosterName(type);
  title->text = Localized(key);
  content->text = Localized(key + "_describe3");
  Log::Debug("{} {} {}", static_cast<int>(type), title->text, content->text);

  const Offer& offer = OfferOf(type);
  myPrice_ = offer.price;
  price->text = std::to_string(myPrice_);
  icon->sprite = sprites[offer.sprite];
}

void PropAddPopup::OnCoinBtnClick() {
  if (!PayOrOpenStore(myPrice_)) return;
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
  if (!getBooster_ || (type != PropType::Screwdriver && type != PropType::Bomb_Block)) return;
  Log::Debug("Show - ");
  EventManager::TriggerEvent("ClickProp", type, false);
}

}  // namespace quillon
