/*
 * Brings in the title, the bursts and the two buttons for both gift popups, and supplies the
 * actions that start and stop the pulse of a home screen button.
 */
#include "progression/gifts/RewardPopup.h"

#include "core/language/LanguageService.h"
#include "engine/tween/Tween.h"

namespace quillon {

Task RewardPopup::Present(std::vector<Ref<Node>> prizes, double burstDelay, Ref<Node> offer) {
  const Vec3 buttonScale = Btn_Continue->LocalScale();
  // Both buttons grow from nothing to the continue button's size, which is therefore read first.
  Btn_Continue->SetLocalScale(0);
  offer->SetLocalScale(0);
  title.Prepare(Localized("reward_congratulation"));
  title.Play();
  if (burstDelay > 0) co_await Seconds(burstDelay);

  for (const Ref<Node>& prize : prizes) {
    // During the delay a prize may have been destroyed or have flown off to another parent; it
    // then gets no burst.
    if (!prize || !prize->IsWithin(node())) continue;
    // On the prize's stand, which is still on its way out from the middle of the growing popup.
    Node& burst = prize->Parent()->Build("Burst", popPs);
    burst.SetLocalPosition(prize->LocalPosition());
    burst.SetLocalScale(burst.LocalScale() * 2.0f);
  }
  // Takes off the time already waited: a delay of 0.05 leaves 0.25, so the offer appears after 0.3
  // s either way.
  co_await Seconds(0.3 - burstDelay);

  tween::Scale(offer, buttonScale, 0.3).SetEase(Ease::OutBack);
  co_await Seconds(0.05);
  tween::Scale(Btn_Continue, buttonScale, 0.3).SetEase(Ease::OutBack);
}

void RewardPopup::OnPopupHide() { title.Hide(0.2f); }

Action RewardPopup::Beckon(Node& button) {
  return {&button, [&button] { tween::Scale(button, 1.05f, 1).SetLoops(kForever, Loop::Yoyo); }};
}

Action RewardPopup::Calm(Node& button) {
  return {&button, [&button] { tween::Kill(button); }};
}

}  // namespace quillon
