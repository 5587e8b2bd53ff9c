#include "content/Content.h"

#include "core/GameHooks.h"
#include "engine/Engine.h"
#include "progression/achievements/AchievementManager.h"

namespace quillon {

void InstallContent(Engine&) {
  GameHooks::setDailyGoals = [] { AchievementManager::Instance().SetDailyGoals(); };
}

void LaunchGame(Engine& engine) {
  InstallContent(engine);
  engine.LoadScene("Splash");
}

}  // namespace quillon
