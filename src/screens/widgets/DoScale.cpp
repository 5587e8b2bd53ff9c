#include "screens/widgets/DoScale.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace quillon {

void DoScale::OnEnable() {
  oriScle_ = node().LocalScale();
  Breathe(minScale, 0.1, maxScale);
}

void DoScale::OnDisable() {
  StopBreathing();
  // Or the next breath would start from the middle of this one, and the size would drift.
  node().SetLocalScale(oriScle_);
}

void DoScale::Breathe(float from, double leadIn, float to) {
  tween::Scale(node(), oriScle_ * from, leadIn).OnComplete(this, [this, to] {
    tween::Scale(node(), oriScle_ * to, loopTime).SetLoops(kForever, Loop::Yoyo);
  });
}

void DoScale::StopBreathing() { tween::Kill(node()); }

}  // namespace quillon
