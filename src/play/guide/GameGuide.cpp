/*
 * Keeps the finger and its text in step with the board: lifting or dropping a screw switches the
 * target, and the first "ScrewIn" hides the whole guide.
 */
#include "play/guide/GameGuide.h"

#include "core/EventManager.h"
#include "core/language/LanguageService.h"
#include "engine/render/Text.h"
#include "engine/scene/Node.h"
#include "play/panel/GamePanelBase.h"
#include "play/pieces/Hole.h"

namespace quillon {

void GameGuide::OnCreate() {
  EventManager::StartListening("SelectHole", this, [this](bool selected, Ref<Hole>) { Point(selected); });
  EventManager::StartListening("ScrewIn", this, [this](Ref<Hole>) { node().SetActive(false); });
}

void GameGuide::Point(bool selected) {
  // "SelectHole" may still arrive once the guide is hidden, and must not bring the finger back.
  if (!IsActiveAndEnabled()) return;
  guideText->text = selected ? Localized("tutorial_2") : Localized("tutorial_1");
  finger->SetPosition(GamePanelBase::holes.at(selected ? 0 : 1)->node().Position());
  // Shown anew, it starts its tapping from the beginning.
  finger->SetActive(false);
  finger->SetActive(true);
}

}  // namespace quillon
