#include "screens/widgets/ButtonScale.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace quillon {

void ButtonScale::OnCreate() {
  // A button that is built at scale 0, to pop in later, rests at 1.
  if (node().LocalScale().x != 0) oriScale_ = node().LocalScale();
}

void ButtonScale::OnEnable() {
  oriScle_ = node().LocalScale();
  if (isDoAnim) Breathe(maxScale, 0, minScale);
}

void ButtonScale::OnDisable() {
  if (isDoAnim) DoScale::OnDisable();
}

void ButtonScale::OnPointerDown(const PointerEvent& /*event*/) {
  if (isDoAnim) StopBreathing();
  if (clickAnim) tween::Scale(node(), oriScale_ * tarScl, tarTime);
}

void ButtonScale::OnPointerUp(const PointerEvent& /*event*/) {
  if (isDoAnim && IsActiveAndEnabled()) {
    Breathe(minScale, 0.1, maxScale);
  } else if (clickAnim) {
    tween::Scale(node(), oriScale_, tarTime);
  }
}

}  // namespace quillon
