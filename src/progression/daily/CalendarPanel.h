#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/PerRun.h"

namespace quillon {

class CalendarData;
class CanvasGroup;
class DateItem;
class Image;
class Text;

/// A month of the daily challenge: its days, the ring that its stars fill, and the reward for filling it.
class CalendarPanel : public Component {
 public:
  static constexpr int spacingX = 122;
  static constexpr int spacingY = 98;
  static constexpr float kRingRadius = 175;
  static constexpr int kMonthReward = 1500;

  /// The shown month's stars as they were before the last daily stage, until the calendar has shown the difference.
  inline static auto& temp = PerRun(std::optional<std::vector<int>>());

  /// The home screen's way in: to today's stage, or to the calendar once that is done.
  static void OpenChallenge();
  /// Remembers the month's stars and makes the selected day's stage the stage in play.
  static void PrepareStage();

  /// Adds a `DateItem` to its node.
  Builder dateTemplate;
  Ref<Node> dateRoot;
  /// The ring, the layer under it that fills ahead as stars land, and the light at the end of the fill.
  Ref<Image> progressImage, offsetImage;
  Ref<Node> progressLight;
  Ref<Node> trophy;
  Ref<Text> monthText, btnText;
  /// The three flying stars, then the marks where they land.
  std::array<Ref<Node>, 6> flystar;
  /// The reward's dark layer, its flash, and the trail that circles the trophy.
  Ref<Image> mask, fullStarLight;
  Ref<Node> psRt;
  /// Marks the reward as taken.
  Ref<CanvasGroup> rewardMask;

  void OnPlayClick();
  void OnLeftClick();
  void OnRightClick();
  void OnDateItemClick(DateItem& di);

 private:
  static void CatchUpWithDate();
  static void PlaySelectedDay();

  void OnCreate() override;
  void OnEnable() override;

  void InitGrid();
  DateItem& GetDateItem();
  void Clear();
  void UpdateGrid();
  void UpdateView();
  void ShowOtherMonth();

  /// Flies the stars that the last daily stage earned, if the calendar has yet to show them.
  void FlyStar();
  void FlyStar(int before, int now);
  void LandStar(int slot);
  void AdvanceRing();
  void SetRing(float fraction);
  void StopFlight();
  Task FullStar();

  float Fraction(int stars) const;

  Ref<CalendarData> data;
  std::vector<Ref<DateItem>> dateList, datePool;
  /// The stars that have reached the ring.
  int landed_ = 0;
};

}  // namespace quillon
