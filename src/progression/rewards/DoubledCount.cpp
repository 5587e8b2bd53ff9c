/*
 * Swells and fades the label out, swaps its text, then starts the way back without waiting for it
 * to end.
 */
#include "progression/rewards/DoubledCount.h"

#include "engine/render/GraphicTweens.h"
#include "engine/render/Text.h"
#include "engine/scene/Node.h"

namespace quillon {

Task ShowDoubledCount(Ref<Text> label, int amount) {
  tween::Scale(label->node(), 2, 0.25);
  tween::Fade(label, 0, 0.25);
  // As long as both tweens, so the text changes while it is invisible.
  co_await Seconds(0.25);

  label->text = "x" + std::to_string(2 * amount);
  tween::Scale(label->node(), 1, 0.3);
  tween::Fade(label, 1, 0.2);
}

}  // namespace quillon
