#include <algorithm>

#include "content/Registry.h"
#include "content/kit/Logo.h"
#include "content/kit/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "screens/transition/CutscensPopup.h"

namespace quillon {
namespace {

/// The open iris is this wide while the cover is in place; ten times that clears the corners of the screen.
constexpr float kIrisSize = 290;
constexpr float kIrisOpenScale = 100;

/// It starts spread out of view, which is how the fade from black leaves it.
void BuildTransition(Node& root) {
  auto& overlay = root.Add<CutscensPopup>();
  Node& screen = kit::ScreenCanvas(root, "Screen", kit::order::kTransition);
  const Vec2 stretch = screen.Size() / Camera::kReferenceSize;
  Node& frame = screen.Child("Frame").Scaled(std::max(stretch.x, stretch.y));

  // Spread out of view, the cover and its rim show nothing in the first frames of covering, which need not wait for
  // their files; a cover put in place at once shows them at once.
  const kit::PicturePiece cover = kit::Picture(frame, "Transition/cover").Scaled(10).MayComeLate();
  cover->maskInteraction = MaskInteraction::VisibleOutside;
  overlay.bgCG = cover;

  const float size = kIrisSize / kIrisOpenScale;
  auto& iris = cover.node().Child("Iris").Sized(size, size).Scaled(kIrisOpenScale).Add<SpriteMask>();
  iris.sprite = Sprite::Load("Sprites/Transition/iris");
  iris.backOrder = kit::order::kTransition - 1;
  iris.frontOrder = kit::order::kTransition;
  overlay.bgCG_Icon = iris;
  kit::Picture(iris.node(), "Transition/rim").Scaled(size / iris.sprite.size.x).MayComeLate()->maskInteraction =
      MaskInteraction::VisibleOutside;

  overlay.logoCG = kit::Logo(screen).At(0, 60).Scaled(0).MayComeLate();
  overlay.maskCG = kit::Fill(screen, {0, 0, 0, 0}).Blocking();
}

}  // namespace

void RegisterTransition(Templates& templates) { templates.Add("Prefabs/Game/CutscensPopup", BuildTransition); }

}  // namespace quillon
