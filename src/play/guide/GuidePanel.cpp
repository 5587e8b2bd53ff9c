/*
 * Puts the hand and the tip over the tutorial's first stage and moves them as the player selects
 * and releases screws. The setup call and the selection listener both go through Teach, so text,
 * position and fade change together. Selections count only while the guide's first step is on.
 */
#include "play/guide/GuidePanel.h"

#include "core/EventManager.h"
#include "core/language/LanguageService.h"
#include "engine/render/Text.h"
#include "engine/scene/Canvas.h"
#include "engine/tween/Tween.h"
#include "play/guide/GuideManager.h"
#include "play/pieces/Hole.h"

namespace quillon {
namespace {

constexpr Vec3 kHandOffset{0.75f, -1.5f, 0};

}  // namespace

void GuidePanel::OnCreate() {
  GamePanelBase::OnCreate();
  EventManager::StartListening("SelectHole", this, &GuidePanel::OnSelectHole);
}

void GuidePanel::Init(const LevelData& levelData) {
  Init_Plain(levelData);
  Teach("GuideTip3", 0, 0.3);
}

void GuidePanel::HideFinger() { finger->node().SetActive(false); }

void GuidePanel::OnSelectHole(bool selected, Ref<Hole> hole) {
  if (!GuideManager::step1) return;
  // With hole 0 selected the hand moves on to hole 1; any other selection sends it back to hole 0.
  if (selected) return Teach("GuideTip1", hole == holes.at(0) ? 1 : 0, 0.5);
  Teach("GuideTip3", 0, 0.3);
}

void GuidePanel::Teach(TextKey tip, int hole, double fadeSeconds) {
  guideText1->text = Localized(tip);
  finger->node().SetActive(true);
  finger->node().SetPosition(holes.at(hole)->node().Position() + kHandOffset);
  // A fade still running would go on writing alpha after the reset to 0. The delay equals the
  // fade, so 0.3 shows the hand in full after 0.6 s.
  tween::Kill(finger);
  finger->alpha = 0;
  tween::Fade(finger, 1, fadeSeconds).SetDelay(fadeSeconds);
}

}  // namespace quillon
