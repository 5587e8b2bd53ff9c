#include "progression/shop/StorePopup.h"

#include <algorithm>
#include <cmath>

#include "core/Device.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "core/ads/AdManager.h"
#include "core/language/LanguageService.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Text.h"
#include "engine/ui/ScrollRect.h"
#include "progression/coins/CoinType1.h"
#include "progression/rewards/Grant.h"
#include "progression/shop/FreeCoins.h"
#include "progression/shop/PurchaseItem.h"
#include "screens/widgets/scroll/ScrollRectExtensions.h"

namespace quillon {
namespace {

using enum RewardType_In;

/// The day of the month picks the row, round and round.
constexpr StorePopup::PerDeal<StorePopup::Booster_Dialy> kDeals[] = {
    {{{Resets, 2, 0}, {Undos, 2, 1260}, {Bombs, 5, 1750}}},
    {{{Undos, 2, 0}, {Bombs, 2, 900}, {Screwdrivers, 5, 2800}}},
    {{{Bombs, 3, 0}, {Screwdrivers, 2, 1440}, {Resets, 5, 2100}}},
    {{{Screwdrivers, 2, 0}, {Resets, 2, 1080}, {Undos, 5, 2450}}},
    {{{Undos, 2, 0}, {Bombs, 2, 900}, {Resets, 5, 2100}}},
    {{{Screwdrivers, 2, 0}, {Undos, 2, 1260}, {Bombs, 5, 1750}}},
    {{{Resets, 2, 0}, {Screwdrivers, 2, 1440}, {Undos, 5, 2450}}},
    {{{Bombs, 3, 0}, {Resets, 2, 1080}, {Screwdrivers, 5, 2800}}},
};

constexpr std::array kIsTaken{GameData::DailyPurchase_1, GameData::DailyPurchase_2, GameData::DailyPurchase_3};
constexpr std::array kSetTaken{GameData::SetDailyPurchase_1, GameData::SetDailyPurchase_2,
                               GameData::SetDailyPurchase_3};
/// The day to which the three flags belong.
constexpr char kDayKey[] = "DailyPurchase_Day";

/// The scroll position that brings the free coins to the middle.
constexpr float kFreeCoinsPosition = 0.35f;

}  // namespace

StorePopup::StorePopup() {
  entrance = Entrance::Fade;
  destroyAfterHide = true;
}

void StorePopup::OnPopupShow() {
  EventManager::TriggerEvent("ClearHome", true);
  Log::Debug("开启监听");
  myCoin->node().SetActive(true);
}

void StorePopup::OnPopupHide() {
  Log::Debug("恢复原貌");
  myCoin->node().SetActive(false);
  EventManager::TriggerEvent("ClearHome", false);
}

void StorePopup::Init_DailyPurchase() {
  RollOverDay();
  timeUpdate();
}

void StorePopup::timeUpdate() {
  const DateTime now = device::Now();
  const std::pair second(now.Date(), now.SecondsOfDay());
  const auto shown = std::exchange(shownSecond_, second);
  if (shown == second) return;
  // To the next local midnight, which a change of summer time puts 23 or 25 hours away.
  const double toMidnight = zone::ToUtc(now.Date().AddDays(1)).SecondsSince(device::Current().UtcNow());
  const int left = std::max(static_cast<int>(std::ceil(toMidnight)) - 1, 0);
  TimeDaily->text = " " + Localized("shop_countdown", left / 3600, left / 60 % 60, left % 60);
  // The saved day is judged again only when the local date changes.
  if (shown.first != second.first) RollOverDay();
}

// The row and its flags belong to one day. A clock put back keeps the day of the flags, or a deal could be had twice.
void StorePopup::RollOverDay() {
  std::string day = device::Prefs().GetString(kDayKey);
  if (GameData::IsLaterDay(day)) {
    device::Prefs().SetString(kDayKey, day = GameData::timeString());
    for (const auto setTaken : kSetTaken) setTaken(false);
  }
  if (std::exchange(dealDay_, day) == day) return;
  dialyToday_ = kDeals[GameData::DayOf(day)->Day() % std::size(kDeals)];
  for (int id = 0; id < kDealCount; ++id) {
    const auto [type, count, price] = dialyToday_[id];
    purchases_Daily[id]->Init_Data(type, count, price);
    ChangeDailyBtn(id, kIsTaken[id]());
  }
}

void StorePopup::ChangeDailyBtn(int id, bool got) {
  dailyReward_Mask_Got[id]->SetActive(got);
  dailyReward_Mask_CanGet[id]->SetActive(!got);
  kSetTaken[id](got);
}

void StorePopup::OnCoinsPurchaseClick(int id) {
  if (id == 0) FreeCoins::Request();
}

void StorePopup::OnDailyPurchaseClick(int id) {
  const Sale shown{dialyToday_.at(id), dealDay_};
  if (id == kVideoDeal) {
    if (kIsTaken[id]()) return;
    videoSale_ = shown;
    return AdManager::Instance()->OnAdBtnClick(RewardType::GetDailyShopGift);
  }
  if (BoostersPurchase_byCoins(id, shown)) return;
  ScrollRectExtensions::ScrollToItem(*scrollViewRt, kFreeCoinsPosition, 0.05f);
}

// A video may have run past midnight, and the row on show changed since the tap: the deal is still the one tapped,
// and its flag belonged to the day that has gone.
bool StorePopup::BoostersPurchase_byCoins(int id, const Sale& sale) {
  const bool rowOnShow = sale.day == dealDay_;
  if (rowOnShow && kIsTaken[id]()) return true;
  if (!GameData::SpendCoins(sale.deal.price)) return false;
  Grant({sale.deal.type, sale.deal.count});
  if (!rowOnShow) return true;
  ChangeDailyBtn(id, true);
  purchases_Daily[id]->GetRewards_Anim(node());
  return true;
}

void StorePopup::OnRewardFinish() {
  if (AdManager::rewardType == RewardType::GetDailyShopGift) {
    if (videoSale_) BoostersPurchase_byCoins(kVideoDeal, *std::exchange(videoSale_, std::nullopt));
    return;
  }
  if (!FreeCoins::Collect()) return;
  const Vec3 start = purchase.front()->Position();
  EventManager::TriggerEvent("FlyCoinAnim",
                             Payload{{"coin", FreeCoins::kAmount}, {"count", 2}, {"start", start}, {"hide", 0.5f}});
}

}  // namespace quillon
