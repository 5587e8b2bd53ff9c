/*
 * Picks the canvas match anew on each resize: 1080 by 2400 gives 0.45, so 0, the width.
 */
#include "screens/widgets/CanvasMatch.h"

#include "engine/Engine.h"
#include "engine/scene/Canvas.h"

namespace quillon {

void CanvasMatch::OnScreenResize() {
  const Vec2 screen = Engine::Current().camera().ScreenSize();
  node().GetOrAdd<Canvas>().SetMatch(screen.x / screen.y <= 9.0f / 16 ? 0 : 1);
}

}  // namespace quillon
