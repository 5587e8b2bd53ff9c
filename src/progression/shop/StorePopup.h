#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "core/Gift.h"
#include "core/popup/Popup.h"
#include "engine/platform/DateTime.h"

namespace quillon {

class CoinType1;
class PurchaseItem_Single;
class ScrollRect;
class Text;

/// The shop: three booster deals, each to be had once a day, and the free coins. It covers the home screen.
class StorePopup : public Popup {
 public:
  struct Booster_Dialy {
    RewardType_In type;
    int count;
    /// In coins; 0 is a video.
    int price;
  };
  static constexpr int kDealCount = 3;
  static constexpr int kVideoDeal = 0;
  template <class T>
  using PerDeal = std::array<T, kDealCount>;

  /// Entry 0 is the free-coins cell, from which the coins fly.
  std::vector<Ref<Node>> purchase;
  PerDeal<Ref<PurchaseItem_Single>> purchases_Daily;
  /// The looks of a deal that is taken, and of one that is on offer.
  PerDeal<Ref<Node>> dailyReward_Mask_Got, dailyReward_Mask_CanGet;
  /// The time until midnight.
  Ref<Text> TimeDaily;
  Ref<ScrollRect> scrollViewRt;
  Ref<CoinType1> myCoin;

  StorePopup();

  void OnCoinsPurchaseClick(int id);
  void OnDailyPurchaseClick(int id);

 private:
  void OnCreate() override { Init_DailyPurchase(); }
  void OnFrame() override { timeUpdate(); }
  void OnPopupShow() override;
  void OnPopupHide() override;
  void OnRewardFinish() override;

  void Init_DailyPurchase();
  void timeUpdate();
  /// Once the day has passed that the flags were set on, offers all deals again; shows the row of the flags' day.
  void RollOverDay();
  void ChangeDailyBtn(int id, bool got);

  /// A deal as the tap found it on show, and the day of its row.
  struct Sale {
    Booster_Dialy deal;
    std::string day;
  };
  /// Sells what the tap showed, at the price it showed; false, and nothing sold, if the coins fall short of it.
  bool BoostersPurchase_byCoins(int id, const Sale& sale);

  PerDeal<Booster_Dialy> dialyToday_{};
  /// The deal whose video is running.
  std::optional<Sale> videoSale_;
  /// The day of the row on show, as `GameData::timeString` text.
  std::string dealDay_;
  /// The date and the second of the day that the countdown was written for.
  std::pair<DateTime, int> shownSecond_{{}, -1};
};

}  // namespace quillon
