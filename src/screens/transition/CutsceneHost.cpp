#include "screens/transition/CutsceneHost.h"

#include "core/EventManager.h"
#include "engine/Engine.h"

namespace quillon {

void CutsceneHost::OnEnable() { EventManager::StartListening("CutScene", this, &CutsceneHost::OnCutScene); }

void CutsceneHost::OnDisable() { EventManager::StopListening("CutScene", this, &CutsceneHost::OnCutScene); }

void CutsceneHost::OnCutScene(CutscensPopup::MyType kind, float seconds) {
  const bool isCovered = cutscensPopup && cutscensPopup->node().IsActive();
  if (kind == CutscensPopup::MyType::InEnd && !isCovered) return;

  if (!cutscensPopup) {
    Node& parent = cutscensPopupParent ? *cutscensPopupParent : Engine::Current().scene();
    cutscensPopup = Instantiate<CutscensPopup>(cutscensPopupPre, parent);
    // It fits itself to the screen, so a parent that does the same must not scale it a second time.
    cutscensPopup->node().SetLocalScale(1.0f / parent.WorldScale());
  }
  cutscensPopup->OnShow(kind, seconds);
}

Task CoverScreen() {
  EventManager::TriggerEvent("CutScene", CutscensPopup::MyType::Out, kCutsceneSeconds);
  co_await Seconds(1);
}

}  // namespace quillon
