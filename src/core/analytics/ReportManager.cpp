/*
 * Turns typed game events into a name, a parameter and a text value, and hands them to the
 * platform's analytics. The `ReportEvent` overloads differ in how they form the value and meet in
 * `Send`, which leads through `LogAnalyticsEvent` to `LogCustomEvent`; there an event is dropped
 * if the service is not ready. The level order event is held back until it is. Path markers and
 * attribution tokens leave a saved mark so that they are not reported again, and
 * `AttributionReport` judges the play counts at fixed levels.
 */
#include "core/analytics/ReportManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/Device.h"
#include "core/GameData.h"
#include "core/analytics/AttributionManager.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace quillon {
namespace {

// Indexed by the value of `AnalyticsEventType`, so both must keep the same order; the tables below
// depend on their enums in the same way. `NameIn` throws for a value beyond the end of its table.
constexpr std::array kEventNames{"ScreenSize",
                                 "LevelPassed_FirstPlay",
                                 "LevelFailed_FirstPlay",
                                 "Rating",
                                 "LevelPassed",
                                 "BigLevelPassed",
                                 "LevelFailed",
                                 "Item1Use",
                                 "Item2Use",
                                 "Item3Use",
                                 "Item4Use",
                                 "PlayerFirstPathNode",
                                 "SkinUnlock",
                                 "FullAdsShow",
                                 "VideoAdsShow",
                                 "FullAdsIsReady"};
constexpr std::array kLevelOnceNames{"Start", "Screw", "NoHoles", "TimeOut", "Retry", "Passed"};
constexpr std::array kSkinNames{"Bg", "Broad", "Screw"};
constexpr std::array kGotWayNames{"Coin", "AD"};
constexpr std::array kFullAdsNames{"GiveUp", "Retry", "Passed"};
constexpr std::array kVideoAdsNames{"ContinueGame", "Coin", "Shop", "Item", "Skin", "Gift", "Daily"};

constexpr int kLastPathLevel = 5;

/// An honest player has started more than `levels` stages and seen more than `ads` ads since the milestone before.
struct Milestone {
  int levelShow;
  int levels;
  int ads;
};
// Both limits are exclusive: at level 10, five levels and two ads are enough, four levels or one
// ad are not. The counts restart at each milestone, so the row for 20 covers only what came after
// the judgement at 10.
constexpr Milestone kMilestones[] = {{10, 4, 1},    {20, 9, 3},    {50, 24, 11},
                                     {120, 59, 12}, {150, 74, 24}, {500, 249, 24}};

std::string NameIn(const auto& names, auto member) { return names.at(static_cast<size_t>(member)); }

void Send(AnalyticsEventType type, std::string value) {
  ReportManager::LogAnalyticsEvent(NameIn(kEventNames, type), "type", std::move(value));
}

}  // namespace

void ReportManager::InitializeAnalytics() {
  // Cleared before the question is asked; doing it afterwards could wipe out an answer that came
  // at once.
  IsCheckAndFixDependenciesCompleted = false;
  IsAvailable = false;
  device::Current().Analytics().CheckAvailability([](bool available) {
    IsCheckAndFixDependenciesCompleted = true;
    IsAvailable = available;
    available ? Log::Debug("analytics is available") : Log::Error("analytics is not available");
  });
}

void ReportManager::LogAnalyticsEvent(std::string name, std::string parameterName, std::string parameterValue) {
  Log::Debug("analytics event {} {} {}", name, parameterName, parameterValue);
  LogCustomEvent({std::move(name), std::move(parameterName), std::move(parameterValue)});
}

void ReportManager::LogCustomEvent(const ReportConfig& event) {
  // Asked once, so that the log line agrees with what was done. An event that comes too early is
  // not kept for later.
  const bool ready = IsReady();
  if (ready) device::Current().Analytics().LogEvent(event.name, event.parameterName, event.parameterValue);
  Log::Debug("analytics event {} was {}", event.name, ready ? "sent" : "dropped");
}

void ReportManager::ReportEvent(AnalyticsEventType type, int value) { Send(type, std::to_string(value)); }

void ReportManager::ReportEvent(AnalyticsEventType type, bool ok) { Send(type, ok ? "Yes" : "No"); }

void ReportManager::ReportEvent(AnalyticsEventType type, VideoAds_Type kind) {
  Send(type, NameIn(kVideoAdsNames, kind));
}

void ReportManager::ReportEvent(AnalyticsEventType type, FullAds_Type kind) { Send(type, NameIn(kFullAdsNames, kind)); }

void ReportManager::ReportEvent(AnalyticsEventType type, LevelOnce_Type kind, int level) {
  // Level 3 with `Start` is marked as "3Start" and sent as "Level3Start".
  const std::string marker = std::to_string(level) + NameIn(kLevelOnceNames, kind);
  ReportOnce(type, marker, "Level" + marker);
}

// No number stands before the kind, so that the mark is never taken for a numbered stage's, nor one of theirs for it.
void ReportManager::ReportEvent(AnalyticsEventType type, LevelOnce_Type kind, std::string_view mode) {
  const std::string marker = std::string(mode) + NameIn(kLevelOnceNames, kind);
  ReportOnce(type, marker, marker);
}

void ReportManager::ReportOnce(AnalyticsEventType type, const std::string& marker, const std::string& value) {
  const bool marked = GameData::Has_LevelOnce_Data(marker);
  Log::Debug("path marker {} (set: {}) at stage counter {}", marker, marked, GameData::Level());
  // Beyond shown level 5 nothing is sent and no mark is left either.
  if (GameData::Level_Show() > kLastPathLevel || marked) return;
  // Marked before sending, so each marker is reported at most once, whatever the service does with
  // the event.
  GameData::LevelOnce_Data_ADD(marker);
  Send(type, value);
}

void ReportManager::ReportEvent(AnalyticsEventType type, Skin_Type kind, Skin_GotWay way, int number) {
  // Skin number 3 of the screws, got with coins, is sent as "Screw_3_Coin".
  Send(type, fmt::format("{}_{}_{}", NameIn(kSkinNames, kind), number, NameIn(kGotWayNames, way)));
}

void ReportManager::ReportEvent(AnalyticsEventType type, bool rated, int star) {
  // The number of the prompt becomes part of the value. With 2 and five stars, "Rate2" and "Star5"
  // go out as two events of the same name; putting it off sends "Later2". From 3 on, a refusal has
  // one fixed text without a number, and `star` is ignored for every refusal.
  const int asked = GameData::IsRate();
  if (rated) {
    Send(type, fmt::format("Rate{}", asked));
    Send(type, fmt::format("Star{}", star));
  } else {
    Send(type, asked < 3 ? fmt::format("Later{}", asked) : "Cannel");
  }
}

void ReportManager::TestLevelOrderPlayer(std::string name) {
  // It is drawn at the very start of the first launch, before the service can have answered.
  heldEvents_.push_back({"LevelOrderPlayer", "Type", std::move(name)});
  SendHeldEvents();
}

void ReportManager::SendHeldEvents() {
  // Events stay in the list until a call finds the service ready, so this has to be called again
  // after the service has answered.
  if (heldEvents_.empty() || !IsReady()) return;
  // The list is emptied before the first event goes out, so none can be sent twice and the loop
  // runs over a list that nothing else changes.
  for (ReportConfig& event : std::exchange(heldEvents_, {})) {
    LogAnalyticsEvent(std::move(event.name), std::move(event.parameterName), std::move(event.parameterValue));
  }
}

void ReportManager::AttributionReport() {
  // The counter passes both stages of a level. A milestone is judged when its level is reached: at its second stage
  // the counts, set back by that judgement, are about the next milestone.
  if (GameData::Level() % 2 != 0) return;
  const auto* milestone = std::ranges::find(kMilestones, GameData::Level_Show(), &Milestone::levelShow);
  // At other levels the counts simply run on towards the next milestone.
  if (milestone == std::end(kMilestones)) return;

  // Both counts must be read before they are set back just below.
  const bool enoughAds = GameData::CompleteAdDisplayCount() > milestone->ads;
  const bool enoughLevels = GameData::CompleteLevelCount() > milestone->levels;
  GameData::SetCompleteAdDisplayCount(0);
  GameData::SetCompleteLevelCount(0);
  // The token goes out whatever the judgement is; only the status events depend on it.
  AttributionMilestoneReport(milestone->levelShow);

  const std::string parameter = fmt::format("levelcomplete{}", milestone->levelShow);
  const bool plausible = enoughAds && enoughLevels;
  LogAnalyticsEvent("AttributionStatus", parameter, plausible ? "yes" : "no");
  if (plausible) return;
  // Reached only if a count fell short, so enough ads means that the levels were too few. At level
  // 20, eight levels and five ads give "no" and then "levelsnotenough".
  LogAnalyticsEvent("MaybeCheat", parameter,
                    enoughAds ? "levelsnotenough" : (enoughLevels ? "adsnotenough" : "bothnotenough"));
}

void ReportManager::AttributionMilestoneReport(int level) {
  const std::string token = device::Current().Settings().Text(fmt::format("attributionTokens/{}", level));
  const std::string sentKey = fmt::format("AttributionSent_{}", level);
  // Without a token no mark is stored, so a token added to the settings later can still be sent by
  // another call.
  if (token.empty() || device::Prefs().HasKey(sentKey)) return;
  // Saved per level before sending, so a milestone's token goes out at most once as long as the
  // preferences last. For level 50 the key is "AttributionSent_50" and the event "WIN50".
  device::Prefs().SetInt(sentKey, 1);
  AttributionManager::LogEvent(fmt::format("WIN{}", level), token);
}

}  // namespace quillon
