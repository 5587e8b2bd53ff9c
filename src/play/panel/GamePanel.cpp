/*
 * Adds the level number, the second-stage mark and the beginner's guide to the common panel.
 * Init_Start builds the stage with the guide hidden, and Init_Other plays the intro and then
 * decides on the guide.
 */
#include "play/panel/GamePanel.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/language/LanguageService.h"
#include "engine/render/Text.h"
#include "engine/scene/Node.h"
#include "play/control/GameManagerBase.h"
#include "play/guide/GameGuide.h"

namespace quillon {
namespace {

/// The stage in play, counting from 1.
int StageNumber() { return std::clamp(GameManagerBase::level + 1, 1, 3399); }

}  // namespace

void GamePanel::OnCreate() {
  GamePanelBase::OnCreate();
  EventManager::StartListening("LanguageChange", this, &GamePanel::OnLanguageChange);
}

// Two stages share a shown level: stages 1 and 2 both give 1, stage 3 gives 2.
void GamePanel::OnLanguageChange() { level->text = Localized("homepage_level", (StageNumber() + 1) / 2); }

void GamePanel::Init_Start(const LevelData& levelData) {
  isTimeStart = isBombStart = true;
  OnLanguageChange();
  secMinRound->SetActive(StageNumber() % 2 == 0);
  gameGuide->node().SetActive(false);
  // Cleaning comes first: it empties the lists and sets the lower edge that Init_Data compares
  // boards with.
  Init_Clean(levelData);
  Init_Data(levelData);
}

void GamePanel::Init_Other(const LevelData& levelData, float timeShow) {
  Init_Anim(levelData, timeShow, {this, [this] { gameGuide->node().SetActive(GameManagerBase::level == 0); }});
}

void GamePanel::ShowEmpty() {
  Init_Start({});
  ClearMyself(false, {kTop}, 0.3f);
  OpenInput();
}

}  // namespace quillon
