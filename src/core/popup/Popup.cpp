/*
 * Plays a popup's entrance and exit as tweens of scale and alpha, and calls the subclass hooks
 * from their start and end. `open_` guards the way out: `Hide` clears it, waits as long as
 * `BeforePopupHide` asks, then `PlayExit` and `FinishHiding` follow.
 */
#include "core/popup/Popup.h"

#include "core/EventManager.h"
#include "core/popup/PopupManager.h"
#include "engine/tween/Tween.h"

namespace quillon {
namespace {

constexpr double kAnimationSeconds = 0.3;

}  // namespace

void Popup::Show() {
  PlayEntrance([this] { OnPopupShow(); });
}

void Popup::Show(int v_count, bool v1, float v2, const std::string& v3) {
  // The arguments are captured by copy, because the hook runs when the tween starts and the string
  // behind `v3` may be gone by then.
  PlayEntrance([=, this] { v_count != 0 ? OnPopupShow(v1, v2, v3) : OnPopupShow(); });
}

void Popup::Hide() {
  // `open_` is tested first, so a call on a closed popup does not reach the debounce.
  if (!open_ || (debounceHide && !hideClickTime_.Accept())) return;
  // Cleared before the wait, so that a second `Hide` during it is refused.
  SetOpen(false);
  After(BeforePopupHide(), [this] { PlayExit(); });
}

void Popup::ForceHide() {
  if (open_) hideClickTime_.Reset();
  Hide();
}

bool Popup::BeginLeave() {
  if (!open_) return false;
  SetOpen(false);
  return true;
}

void Popup::SetHearsRewards(bool hears) {
  // Removed first in either case, so that resuming twice does not register the listener twice.
  EventManager::StopListening("RewardFinish", this, &Popup::OnRewardFinish);
  if (hears && open_) EventManager::StartListening("RewardFinish", this, &Popup::OnRewardFinish);
}

void Popup::SetOpen(bool open) {
  open_ = open;
  canvasGroup().interactable = open;
  SetHearsRewards(open);
}

void Popup::StopAnimations() {
  tween::Kill(Scaled());
  tween::Kill(canvasGroup());
}

void Popup::PlayEntrance(std::function<void()> onStart) {
  StopAnimations();
  node().SetActive(true);
  Scaled().SetLocalScale(entrance == Entrance::Pop ? 0.0f : 1.0f);
  canvasGroup().alpha = entrance == Entrance::Instant ? 1 : 0;

  if (entrance == Entrance::Pop) tween::Scale(Scaled(), 1, kAnimationSeconds).SetEase(Ease::OutBack);
  // Runs for `Instant` too, from 1 to 1, because its start and end call the hooks.
  tween::Fade(canvasGroup(), 1, kAnimationSeconds)
      .SetEase(entrance == Entrance::Pop ? Ease::OutSine : Ease::OutBack)
      .OnStart(this, std::move(onStart))
      .OnComplete(this, [this] { AfterPopupShow(); });
}

void Popup::PlayExit() {
  StopAnimations();
  if (exit == Exit::Shrink) tween::Scale(Scaled(), 0, kAnimationSeconds);
  tween::Fade(canvasGroup(), 0, kAnimationSeconds).OnStart(this, [this] { OnPopupHide(); }).OnComplete(this, [this] {
    FinishHiding();
  });
  PopupManager::Instance()->Hide(*this);
  After(kAnimationSeconds / 2, [this] { HalfPopupHide(); });
}

void Popup::FinishHiding() {
  node().SetActive(false);
  // Before the hook, which may well open this kind of popup again.
  spent_ = destroyAfterHide;
  if (spent_) node().Destroy();
  AfterPopupHide();
}

}  // namespace quillon
