#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>

namespace quillon {

enum class AchievementID {
  Level,
  Bomb,
  Time,
  Screwdriver,
  Undo,
  SkinBG,
  SkinBolt,
  LogInto,
  Regular,
  Golden,
  Diamond,
  Supreme,
};

namespace AchievementConfig {

/// How often each achievement has been completed.
struct AchievementDatabase {
  /// Holds 0 for every id.
  AchievementDatabase();
  std::map<AchievementID, int> completeCount;
};

/// A goal: the amount to reach, and the reward for it. The kinds below differ only in how they arrive at the two.
struct AchievementEntity {
  AchievementID id = AchievementID::Level;
  int target = 0;
  int reward = 0;
};

// Lasting achievements, which grow with the times that they have been completed.

struct LevelAchievement : AchievementEntity {
  LevelAchievement(AchievementID id, int completeCount);
  static int GetTarget(int completeCount);
  static int GetReward(int completeCount);
};

struct PropAchievement : AchievementEntity {
  PropAchievement(AchievementID id, int completeCount);
  static int GetTarget(int completeCount);
};

struct CollectAchievement : AchievementEntity {
  CollectAchievement(AchievementID id, int completeCount);
  static int GetTarget(int completeCount);
  static int GetReward(int completeCount);
};

struct ActionAchievement : AchievementEntity {
  ActionAchievement(AchievementID id, int completeCount);
  static int GetTarget(int completeCount);
  static int GetReward(int completeCount);
};

struct WheelAchievement : AchievementEntity {
  WheelAchievement(AchievementID id, int completeCount);
  static int GetTarget(int completeCount);
  static int GetReward(int completeCount);
};

/// A goal of the day.
struct AchievementEntityD : AchievementEntity {
  int record = 0;  ///< What the goal's counter stood at when the goal was made.
};

struct LevelAchievementD : AchievementEntityD {
  explicit LevelAchievementD(AchievementID id);
};

struct PropAchievementD : AchievementEntityD {
  explicit PropAchievementD(AchievementID id);
};

struct CollectAchievementD : AchievementEntityD {
  explicit CollectAchievementD(AchievementID id);
};

struct WheelAchievementD : AchievementEntityD {
  explicit WheelAchievementD(AchievementID id);
};

void from_json(const nlohmann::ordered_json& json, AchievementDatabase& database);
void to_json(nlohmann::ordered_json& json, const AchievementEntityD& goal);

}  // namespace AchievementConfig
}  // namespace quillon
