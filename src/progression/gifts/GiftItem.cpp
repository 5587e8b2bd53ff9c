/*
 * Runs the gift box's opening as one timed coroutine, from the loose-lid look to the box's
 * removal, with callbacks for the caller on the way.
 */
#include "progression/gifts/GiftItem.h"

#include "core/ShareClass.h"
#include "engine/render/GraphicTweens.h"

namespace quillon {

void GiftItem::Show(float scaleMulp, Action callback_hide, Action callback_after) {
  ShowOpen(true);
  Start(Open(scaleMulp, std::move(callback_hide), std::move(callback_after)));
}

void GiftItem::ShowOpen(bool open) {
  root_Lock->SetActive(!open);
  root_Now->SetActive(open);
}

Task GiftItem::Open(float scaleMulp, Action callback_hide, Action callback_after) {
  // Stays set for the 1.5 s of waits below and is released as the final fade starts, not when it
  // ends.
  ShareClass::CloseInput = true;
  canvasGroup->alpha = 1;
  cap->SetLocalRotation(kNoRotation);
  capIcon->color = kWhite;
  co_await Seconds(0.25);

  callback_hide();
  tween::Scale(root_Now, root_Now->LocalScale() * scaleMulp, 0.5).SetEase(Ease::OutBack);
  co_await Seconds(0.5);

  tween::AnchoredY(root_Now, 50, 1).SetEase(boxCurve);
  tween::Rotate(cap, Vec3(0, 0, -135), 1);
  tween::MoveY(cap, cap->Position().y + 0.5f, 1);
  co_await Seconds(0.25);

  // The lid's rise and turn last 1 s, so it fades while still moving.
  tween::Fade(capIcon, 0, 1);
  co_await Seconds(0.5);

  callback_after();
  tween::Fade(canvasGroup, 0, 1).OnComplete(this, [this] { node().Destroy(); });
  ShareClass::CloseInput = false;
}

}  // namespace quillon
