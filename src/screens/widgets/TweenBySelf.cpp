/*
 * Starts up to three independent endless tweens at creation; the flags are read only then.
 */
#include "screens/widgets/TweenBySelf.h"

#include "engine/render/GraphicTweens.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"

namespace quillon {

void TweenBySelf::OnCreate() {
  if (isRoate) {
    tween::LocalRotate(node(), {0, 0, 360}, rotateFq, RotateMode::LocalAxisAdd).SetLoops(kForever).SetDelay(Delay);
  }
  if (isFade) {
    const auto fade = [this](float to) {
      auto* graphic = node().Get<Graphic>();
      return graphic ? tween::Fade(graphic, to, fadeFq / 2) : tween::Fade(node().Get<CanvasGroup>(), to, fadeFq / 2);
    };
    // One fade leads to fadeTop, then the yoyo swings between there and fadeBot. With fadeFq 1
    // each way takes half a second.
    fade(fadeTop).SetDelay(Delay).OnComplete(this, [this, fade] { fade(fadeBot).SetLoops(kForever, Loop::Yoyo); });
  }
  if (isScale) tween::Scale(node(), scaleNux, scaleFq).SetLoops(kForever).SetDelay(Delay).SetEase(scaleCurve);
}

}  // namespace quillon
