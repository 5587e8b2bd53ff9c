#pragma once

#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "progression/achievements/AchievementConfig.h"

namespace quillon {

/// Keeps the lasting achievements, and draws the goals of each day. No screen shows or advances them yet.
class AchievementManager : public Singleton<AchievementManager> {
 public:
  AchievementManager() { Init(); }

  /// Reads the saved records.
  void Init();
  /// Draws and stores the day's five goals: one for levels, and four different others.
  void SetDailyGoals();
  /// The next step of an achievement, or nothing for an unknown id.
  static std::optional<AchievementConfig::AchievementEntity> GetTaskChildType(AchievementID id, int completeCount);

  const std::vector<AchievementConfig::AchievementEntity>& achievements() const { return achievements_; }
  const AchievementConfig::AchievementDatabase& achievementDatabase() const { return achievementDatabase_; }
  /// The goals completed today.
  const std::vector<AchievementID>& dailyRecord() const { return dailyRecord_; }

 private:
  std::vector<AchievementConfig::AchievementEntity> achievements_;
  AchievementConfig::AchievementDatabase achievementDatabase_;
  std::vector<AchievementID> dailyRecord_;
};

}  // namespace quillon
