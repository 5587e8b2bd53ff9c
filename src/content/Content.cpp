/*
 * Fills the engine's template store, topic by topic, and then starts the game by asking for its
 * first scene. The scenes are asked for by name, so LaunchGame installs the content before it
 * loads one.
 */
#include "content/Content.h"

#include "content/Registry.h"
#include "content/kit/Kit.h"
#include "core/GameHooks.h"
#include "engine/Engine.h"
#include "progression/achievements/AchievementManager.h"

namespace quillon {

void InstallContent(Engine& engine) {
  Templates& templates = engine.templates();
  RegisterCalendar(templates);
  RegisterDaily(templates);
  RegisterFlyCoin(templates);
  RegisterHome(templates);
  RegisterRewardPopups(templates);
  RegisterStores(templates);
  RegisterSkinCatalogue(templates);
  RegisterSigninCalendar(templates);
  RegisterSplash(templates);
  RegisterPieces(templates);
  RegisterResetAsk(templates);
  RegisterRatingPrompt(templates);
  RegisterProfile(templates);
  RegisterLevelList(templates);
  RegisterRewardChest(templates);
  RegisterRewardCell(templates);
  RegisterTransition(templates);
  RegisterStageBanner(templates);
  RegisterWinStreak(templates);
  RegisterWinCelebration(templates);
  RegisterResultPopups(templates);
  RegisterOffers(templates);
  RegisterSettings(templates);
  RegisterPlayScenes(templates);
  RegisterPlayEffects(templates);
  templates.FinishEach(kit::JoinRows);

  // The core calls this through a hook and so needs no knowledge of the achievements. The manager
  // is looked up on each call, not during installation.
  GameHooks::setDailyGoals = [] { AchievementManager::Instance().SetDailyGoals(); };
}

void LaunchGame(Engine& engine) {
  InstallContent(engine);
  engine.LoadScene("Splash");
}

}  // namespace quillon
