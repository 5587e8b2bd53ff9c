#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"

namespace quillon {

// Each of these is sent as its member's name.
enum class AnalyticsEventType {
  ScreenSize,
  LevelPassed_FirstPlay,
  LevelFailed_FirstPlay,
  Rating,
  LevelPassed,
  BigLevelPassed,
  LevelFailed,
  Item1Use,
  Item2Use,
  Item3Use,
  Item4Use,
  PlayerFirstPathNode,
  SkinUnlock,
  FullAdsShow,
  VideoAdsShow,
  FullAdsIsReady,
};
enum class LevelOnce_Type { Start, Screw, NoHoles, TimeOut, Retry, Passed };
enum class Skin_Type { Bg, Broad, Screw };
enum class Skin_GotWay { Coin, AD };
enum class FullAds_Type { GiveUp, Retry, Passed };
enum class VideoAds_Type { ContinueGame, Coin, Shop, Item, Skin, Gift, Daily };

/// The only door to the analytics service. Events raised before the service is ready are dropped, but for the test
/// group's, which waits for it.
class ReportManager : public Singleton<ReportManager> {
 public:
  using AnalyticsEventType = quillon::AnalyticsEventType;

  struct ReportConfig {
    std::string name;
    std::string parameterName;
    std::string parameterValue;
  };

  inline static auto& IsCheckAndFixDependenciesCompleted = PerRun<std::atomic<bool>>();
  inline static auto& IsAvailable = PerRun<std::atomic<bool>>();

  /// Starts the availability check, without waiting for it.
  void InitializeAnalytics();
  static void LogAnalyticsEvent(std::string name, std::string parameterName, std::string parameterValue);

  static void ReportEvent(AnalyticsEventType type, int value);
  static void ReportEvent(AnalyticsEventType type, bool ok);
  static void ReportEvent(AnalyticsEventType type, VideoAds_Type kind);
  static void ReportEvent(AnalyticsEventType type, FullAds_Type kind);
  /// Only the first time for each kind and stage, and only up to shown level 5: "Level3TimeOut" for stage 3.
  static void ReportEvent(AnalyticsEventType type, LevelOnce_Type kind, int level);
  /// The same for a mode whose stage is a place in the list of stages, which goes by the mode's name: "DailyNoHoles".
  static void ReportEvent(AnalyticsEventType type, LevelOnce_Type kind, std::string_view mode);
  static void ReportEvent(AnalyticsEventType type, Skin_Type kind, Skin_GotWay way, int number);
  /// The answer to the rating prompt.
  static void ReportEvent(AnalyticsEventType type, bool rated, int star);
  /// Sent once the service is ready.
  static void TestLevelOrderPlayer(std::string name);
  /// Sends what waits for the service, once it is ready. Called on the main thread, every frame.
  static void SendHeldEvents();

  /// At a milestone level, reports whether enough stages were started and ads seen since the last one.
  static void AttributionReport();
  /// Sends a milestone's attribution event, if it has one, once per install.
  static void AttributionMilestoneReport(int level);

 private:
  static void LogCustomEvent(const ReportConfig& event);
  static void ReportOnce(AnalyticsEventType type, const std::string& marker, const std::string& value);
  static bool IsReady() { return IsCheckAndFixDependenciesCompleted && IsAvailable; }

  inline static auto& heldEvents_ = PerRun<std::vector<ReportConfig>>();
};

}  // namespace quillon
