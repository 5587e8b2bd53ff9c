/*
 * Looks for a Button once, at creation; without one the component stays idle, otherwise each click
 * plays UIAFXType and vibrates.
 */
#include "screens/widgets/AFXButton.h"

#include "engine/ui/Button.h"

namespace quillon {

void AFXButton::OnCreate() {
  if (auto* button = node().Get<Button>()) button->AddListener({this, [this] { OnClick(); }});
}

void AFXButton::OnClick() {
  SoundManager::Instance()->PlayUISoundEffect(UIAFXType);
  SoundManager::Instance()->CallVibration(15);
}

}  // namespace quillon
