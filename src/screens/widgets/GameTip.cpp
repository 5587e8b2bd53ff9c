/*
 * Shows a short message passed to Send, which reaches the tip through the "GameTip" event. Auto
 * fits the box to the text, then ShowTip makes it opaque and starts the fade that hides it.
 */
#include "screens/widgets/GameTip.h"

#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "core/ads/AdManager.h"
#include "engine/render/Text.h"
#include "engine/scene/Canvas.h"
#include "engine/tween/Tween.h"

namespace quillon {

void GameTip::Send(const std::string& msg) { EventManager::TriggerEvent("GameTip", msg); }

void GameTip::OnCreate() {
  // Halfway between the ad banner and the lower edge of the panel.
  constexpr float kPanelHeight = 1220;
  const float banner = AdManager::Instance()->BannerHeight();
  const float panelBottom = (ShareClass::screenSize.y - kPanelHeight) / 2;
  rt->SetAnchoredPosition({rt->AnchoredPosition().x, (banner + panelBottom) / 2});
  EventManager::StartListening("GameTip", this, &GameTip::ShowAuto);
}

void GameTip::ShowAuto(const std::string& msg) {
  Auto(msg);
  ShowTip();
}

void GameTip::Auto(const std::string& msg) {
  constexpr float kWidestLine = 800;
  text->text = msg;
  const float width = text->PreferredWidth();
  text->wrap = width > kWidestLine;
  text->node().SetSize({text->wrap ? kWidestLine : 0, 0});
  // A width of 600 gives a box of 750; 1000 wraps at 800 in a box of 900.
  rt->SetSize({text->wrap ? 900 : width + 150, text->PreferredHeight() + 40});
}

void GameTip::ShowTip() {
  KeepTip();
  tween::Fade(cg, 0, 3).SetEase(Ease::InCubic).OnComplete(this, [this] { HideTip(); });
}

void GameTip::KeepTip() {
  // Without this, the fade of an earlier message would go on and hide the new one.
  tween::Kill(cg);
  rt->SetActive(true);
  cg->alpha = 1;
}

void GameTip::HideTip() { rt->SetActive(false); }

}  // namespace quillon
