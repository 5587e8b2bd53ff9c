#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/Gift.h"
#include "core/popup/Popup.h"
#include "engine/platform/DateTime.h"
#include "engine/scene/PerRun.h"

namespace quillon {

class SigninItem;
class Text;

/// The seven-day sign-in. Each calendar day pays the next reward of the round once, and once more for a video.
class SigninPopup : public Popup {
 public:
  static constexpr int kDays = 7;
  /// What one claim pays, by day from 0.
  static const std::vector<Gift>& RewardsOf(int day);

  /// It has been shown since the launch.
  inline static bool& opened = PerRun(false);
  /// Where the boosters fly to; the home screen sets it.
  inline static Ref<Node>& rewardTarTrs = PerRun(Ref<Node>());

  std::array<Ref<SigninItem>, kDays> items;
  /// The panel, which grows and shrinks.
  Ref<Node> popup;
  /// Claims once.
  Ref<Node> receive_Claim_Btn;
  /// The video before the day's first claim, and the video after it.
  Ref<Node> receive_Double, receive_ClaimContent_Btn;
  /// Says why there is nothing to claim.
  Ref<Text> note;

  /// The opening that the player did not ask for: once a launch at most. False if it did not open.
  static bool Open();

  SigninPopup() { destroyAfterHide = true; }

  void Hide() override;

  void OnSignClick();
  void OnClaimClick();
  void OnContinueClick();

 private:
  void OnCreate() override { scaledNode = popup; }
  void OnFrame() override { FollowDate(); }
  void OnPopupShow() override;
  void OnRewardFinish() override;

  /// Lays the calendar out anew if the date is not the one that it shows.
  void FollowDate();
  void ShowClaims(int claims);
  void GetReward(int rewardCount);
  void OnRewardHandedOver();

  /// The date and the day of the round on show.
  std::optional<DateTime> date_;
  int index_ = 0;
  /// Today's claims; a day that the player's level does not allow counts as used up.
  int claims_ = 0;
};

}  // namespace quillon
