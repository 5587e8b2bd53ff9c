#pragma once

#include <array>

#include "engine/render/Material.h"
#include "engine/scene/PerRun.h"
#include "screens/level/ClearPopup.h"

namespace quillon {

class DailyClearReward;
class Graphic;

/// Ends a daily stage: shows the day's stars and what each new one paid, and offers the same again for a video.
class DailyClearPopup : public ClearPopup {
 public:
  /// This popup's own places in `animRts`.
  static constexpr int kRecordMark = 18, kContinue = 19;
  /// Where the three of each kind begin in `animGraphics`.
  static constexpr int kStars = 0, kSockets = 3, kFlashes = 6;
  /// Where each star comes to rest: x, y and the angle.
  static constexpr std::array<Vec3, 3> kStarPlaces{{{-200, -115, -10}, {0, -140, 0}, {200, -115, 10}}};

  /// The stars of this play and the day's stars before it, which `Record` sets.
  inline static int& starLevel = PerRun(1);
  inline static int& oldStarLevel = PerRun(0);
  /// The day's stars went up with this play.
  inline static bool& newRecord = PerRun(false);

  /// Stores the stars of a won daily stage as the day's, and pays for each new one. The win calls it at once.
  static void Record(int stars);

  std::array<Ref<Graphic>, 9> animGraphics;
  Ref<Node> reward;
  /// Wipes in the icons of the rewards that are paid.
  MaterialPtr rewardIconMaterial;
  Ref<CanvasGroup> rewardTextCG;
  /// One for each star: an undo, extra time and coins.
  std::array<Ref<DailyClearReward>, 3> rewards;
  /// The main button offers the video, or merely leads on when there is nothing to double.
  Ref<Node> videoButton, plainButton;

  void OnClaimClick();
  void OnContinueClick();
  void OnESCBtnClick() override { OnContinueClick(); }
  Task EnterAnim() override;

 private:
  void OnCreate() override;
  void OnPopupShow() override;
  void OnRewardFinish() override;

  static void GetReward();
  void ReturnToCalendar();

  void SetStartValues();
  void ThrowStar(int star);
  void LandStar(int star);
  Task PresentRewards();
  void PresentCell(int star);
};

}  // namespace quillon
