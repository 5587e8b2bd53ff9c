/*
 * Declares the registration functions through which each topic hands its builders to the engine's
 * Templates, so that InstallContent needs none of the scene classes. A new topic needs a
 * declaration here, a definition and a call in InstallContent; without the call it still links,
 * but its templates are never added.
 */
#pragma once

#include "engine/scene/Templates.h"

namespace quillon {

// Each of these adds the scenes and templates of one topic; `InstallContent` calls them all.

void RegisterCalendar(Templates& templates);
// Adds the daily play scene and its clear popup; the month's calendar belongs to RegisterCalendar.
void RegisterDaily(Templates& templates);
void RegisterFlyCoin(Templates& templates);
void RegisterHome(Templates& templates);
void RegisterRewardPopups(Templates& templates);
void RegisterStores(Templates& templates);
void RegisterSkinCatalogue(Templates& templates);
void RegisterSigninCalendar(Templates& templates);
void RegisterSplash(Templates& templates);
void RegisterPieces(Templates& templates);
void RegisterResetAsk(Templates& templates);
void RegisterRatingPrompt(Templates& templates);
void RegisterProfile(Templates& templates);
void RegisterLevelList(Templates& templates);
void RegisterRewardChest(Templates& templates);
void RegisterRewardCell(Templates& templates);
void RegisterTransition(Templates& templates);
void RegisterStageBanner(Templates& templates);
void RegisterWinStreak(Templates& templates);
void RegisterWinCelebration(Templates& templates);
void RegisterResultPopups(Templates& templates);
void RegisterOffers(Templates& templates);
void RegisterSettings(Templates& templates);
void RegisterPlayScenes(Templates& templates);
void RegisterPlayEffects(Templates& templates);

}  // namespace quillon
