/*
 * Turns completion counts into goals and draws the random daily ones. A lasting kind passes its
 * count through its own GetTarget, and through GetReward where it has one, while it is
 * constructed. A daily kind goes through DailyGoal instead, which pays a flat reward and notes
 * where the watched counter stands at that moment. The JSON functions read the completion counts
 * by name and write a daily goal as four fields.
 */
#include "progression/achievements/AchievementConfig.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "core/Device.h"
#include "core/GameData.h"

namespace quillon::AchievementConfig {
namespace {

// Indexed by the numeric value of AchievementID, so the order must follow the enum. The names are
// also the keys under which counts are saved: after a rename, the count stored under the old key
// would read as 0.
constexpr std::array<std::string_view, 12> kNames{"Level",   "Bomb",   "Time",     "Screwdriver",
                                                  "Undo",    "SkinBG", "SkinBolt", "LogInto",
                                                  "Regular", "Golden", "Diamond",  "Supreme"};
// Paid by the lasting prop goals, whatever their count, and by each daily goal.
constexpr int kFlatReward = 15;
/// Keeps the formulas within an int whatever was stored.
constexpr double kMostCompletions = 1'000'000;

/// The listed target for the first few completions, else `beyond`.
int TargetOf(int completeCount, std::initializer_list<int> first, int beyond) {
  // A negative count also takes `beyond`, which the caller has worked out in either case. The
  // formulas must therefore not overflow even for counts that the list covers.
  return completeCount >= 0 && completeCount < std::ssize(first) ? first.begin()[completeCount] : beyond;
}

// With a least of 10, counts 0, 1 and 2 give 10, 15 and 20, and later ones stay at 20. A negative
// count gives the least.
int RewardFrom(int least, int completeCount) { return std::clamp(least + 5 * completeCount, least, least + 10); }

/// The present value of the counter that a daily goal watches.
int CounterOf(AchievementID id) {
  using enum AchievementID;
  // LogInto and Regular have no counter here and fall to 0.
  switch (id) {
    case Level:
      return GameData::Level();
    case Bomb:
      return GameData::Bomb_BlockUseCount();
    case Time:
      return GameData::TimeUseCount();
    case Screwdriver:
      return GameData::ScrewdriverUseCount();
    case Undo:
      return GameData::UndoUseCount();
    case SkinBG:
      // Skins are counted by the size of the stored collection, not by a use counter.
      return static_cast<int>(GameData::skin().bg.size());
    case SkinBolt:
      return static_cast<int>(GameData::skin().screw.size());
    case Golden:
      return GameData::record().goldenWheelCount;
    case Diamond:
      return GameData::record().diamondWheelCount;
    case Supreme:
      return GameData::record().supremeWheelCount;
    default:
      return 0;
  }
}

// The inner braces fill the AchievementEntity base, and the last value is `record`. Because the
// counter is read now, later progress can be measured as its distance from `record`.
AchievementEntityD DailyGoal(AchievementID id, int target) { return {{id, target, kFlatReward}, CounterOf(id)}; }

}  // namespace

AchievementDatabase::AchievementDatabase() {
  // from_json visits just the entries that are already in the map, so each id needs one from the
  // start.
  for (size_t i = 0; i < kNames.size(); ++i) completeCount[static_cast<AchievementID>(i)] = 0;
}

LevelAchievement::LevelAchievement(AchievementID id, int completeCount)
    : AchievementEntity{id, GetTarget(completeCount), GetReward(completeCount)} {}
int LevelAchievement::GetTarget(int completeCount) {
  // The formula takes over at count 9 with 50 * 9 - 170 = 280, which continues the list's last
  // step of 50 from 230.
  return TargetOf(completeCount, {10, 20, 35, 55, 80, 110, 145, 185, 230}, 50 * completeCount - 170);
}
int LevelAchievement::GetReward(int completeCount) { return RewardFrom(10, completeCount); }

PropAchievement::PropAchievement(AchievementID id, int completeCount)
    : AchievementEntity{id, GetTarget(completeCount), kFlatReward} {}
// Runs 5, 10, 15 and so on, without a list.
int PropAchievement::GetTarget(int completeCount) { return 5 * completeCount + 5; }

CollectAchievement::CollectAchievement(AchievementID id, int completeCount)
    : AchievementEntity{id, GetTarget(completeCount), GetReward(completeCount)} {}
int CollectAchievement::GetTarget(int completeCount) {
  // Gives 1, 3, 5 for counts 0 to 2, then 8, 11, 14: the step grows from 2 to 3.
  return completeCount <= 2 ? 2 * completeCount + 1 : 3 * completeCount - 1;
}
int CollectAchievement::GetReward(int completeCount) { return RewardFrom(20, completeCount); }

ActionAchievement::ActionAchievement(AchievementID id, int completeCount)
    : AchievementEntity{id, GetTarget(completeCount), GetReward(completeCount)} {}
int ActionAchievement::GetTarget(int completeCount) {
  // After the six listed targets, count 6 gives 20 and each further one adds 10.
  return TargetOf(completeCount, {1, 3, 5, 7, 10, 15}, 10 * completeCount - 40);
}
int ActionAchievement::GetReward(int completeCount) { return RewardFrom(10, completeCount); }

WheelAchievement::WheelAchievement(AchievementID id, int completeCount)
    : AchievementEntity{id, GetTarget(completeCount), GetReward(completeCount)} {}
int WheelAchievement::GetTarget(int completeCount) {
  // After the five listed targets, count 5 gives 20 and each further one adds 5.
  return TargetOf(completeCount, {2, 5, 8, 12, 15}, 5 * completeCount - 5);
}
int WheelAchievement::GetReward(int completeCount) { return RewardFrom(20, completeCount); }

// The integer Range leaves out its upper bound, as its use for indexing elsewhere requires, so the
// target is 20, 25 or 30 levels.
LevelAchievementD::LevelAchievementD(AchievementID id)
    : AchievementEntityD(DailyGoal(id, 5 * device::Rng().Range(4, 7))) {}
PropAchievementD::PropAchievementD(AchievementID id)
    : AchievementEntityD(DailyGoal(id, device::Rng().Value() < 0.5f ? 3 : 5)) {}
CollectAchievementD::CollectAchievementD(AchievementID id) : AchievementEntityD(DailyGoal(id, 1)) {}
WheelAchievementD::WheelAchievementD(AchievementID id) : AchievementEntityD(DailyGoal(id, 1)) {}

void from_json(const nlohmann::ordered_json& json, AchievementDatabase& database) {
  // A save without this key yields an empty object, and each count then falls back to 0.
  const auto counts = json.value("completeCount", nlohmann::ordered_json::object());
  for (auto& [id, count] : database.completeCount) {
    // Read as a double so that a stored number too large for an int can still be clamped. The cast
    // must come after the clamp, since converting an out-of-range double to int is undefined.
    const double stored = counts.value(std::string(kNames[static_cast<size_t>(id)]), 0.0);
    count = static_cast<int>(std::clamp(stored, -kMostCompletions, kMostCompletions));
  }
}

void to_json(nlohmann::ordered_json& json, const AchievementEntityD& goal) {
  // The id goes out as the enum's number, not its name, so reordering AchievementID would change
  // the meaning of goals already saved.
  json = {{"id", goal.id}, {"target", goal.target}, {"reward", goal.reward}, {"record", goal.record}};
}

}  // namespace quillon::AchievementConfig
