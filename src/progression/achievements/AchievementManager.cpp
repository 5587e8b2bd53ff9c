/*
 * Rebuilds the lasting achievements from saved completion counts and draws a day's goals. Init
 * loads the counts, then passes each through GetTaskChildType to get the goal it has now reached.
 * SetDailyGoals is independent of that: it writes its draw straight to storage and keeps no copy
 * in the object.
 */
#include "progression/achievements/AchievementManager.h"

#include <nlohmann/json.hpp>

#include "core/Device.h"
#include "core/state/Saved.h"

namespace quillon {

using namespace AchievementConfig;

void AchievementManager::Init() {
  achievementDatabase_ = saved::Load<AchievementDatabase>("AchievementDatabaseSaveKey");
  // Lets Init run again without listing achievements twice. The map is ordered, so the list
  // follows the enum's order.
  achievements_.clear();
  for (auto [id, count] : achievementDatabase_.completeCount) {
    if (const auto achievement = GetTaskChildType(id, count)) achievements_.push_back(*achievement);
  }
  dailyRecord_ = saved::Load<std::vector<AchievementID>>("DailyRecordSaveKey");
}

void AchievementManager::SetDailyGoals() {
  using enum AchievementID;
  std::vector<AchievementEntityD> candidates{
      WheelAchievementD(Golden),     WheelAchievementD(Diamond),  WheelAchievementD(Supreme),
      PropAchievementD(Bomb),        PropAchievementD(Time),      PropAchievementD(Undo),
      PropAchievementD(Screwdriver), CollectAchievementD(SkinBG), CollectAchievementD(SkinBolt),
  };
  std::vector<AchievementEntityD> goals{LevelAchievementD(Level)};
  while (goals.size() < 5) {
    // Draws without replacement: the goal is copied out, then its slot takes the last candidate
    // and the list shrinks. Four draws from nine candidates cannot run out.
    AchievementEntityD& drawn = candidates[device::Rng().Range(0, static_cast<int>(candidates.size()))];
    goals.push_back(drawn);
    drawn = candidates.back();
    candidates.pop_back();
  }
  saved::Store("DailyAchievementSaveKey", goals);
}

std::optional<AchievementEntity> AchievementManager::GetTaskChildType(AchievementID id, int completeCount) {
  using enum AchievementID;
  switch (id) {
    case Level:
      return LevelAchievement(id, completeCount);
    case Bomb:
    case Time:
    case Screwdriver:
    case Undo:
      return PropAchievement(id, completeCount);
    case SkinBG:
    case SkinBolt:
      return CollectAchievement(id, completeCount);
    case LogInto:
      return ActionAchievement(id, completeCount);
    case Regular:
    case Golden:
    case Diamond:
    case Supreme:
      return WheelAchievement(id, completeCount);
  }
  // Reached just by a number cast to AchievementID that matches no enumerator.
  return std::nullopt;
}

}  // namespace quillon
