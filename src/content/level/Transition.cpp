#include <algorithm>

#include "content/Registry.h"
#include "content/kit/Logo.h"
#include "content/kit/Screen.h"
#include "content/level/LevelKit.h"
#include "engine/render/PicturesAhead.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "screens/transition/CutscensPopup.h"

namespace quillon {
namespace {

/// The open iris is this wide while the cover is in place; ten times that clears the corners of the screen.
constexpr float kIrisSize = 290;
constexpr float kIrisOpenScale = 100;
constexpr std::string_view kCover = "Transition/cover", kRim = "Transition/rim", kIris = "Transition/iris";

Sprite SpriteOf(std::string_view picture) { return Sprite::Load("Sprites/" + std::string(picture)); }

/// It starts spread out of view, which is how the fade from black leaves it. Its scenes read its pictures ahead, so
/// that it shows whole in every frame, from the first.
void BuildTransition(Node& root) {
  auto& overlay = root.Add<CutscensPopup>();
  Node& screen = kit::ScreenCanvas(root, "Screen", kit::order::kTransition);
  const Vec2 stretch = screen.Size() / Camera::kReferenceSize;
  Node& frame = screen.Child("Frame").Scaled(std::max(stretch.x, stretch.y));

  const kit::PicturePiece cover = kit::Picture(frame, kCover).Scaled(10);
  cover->maskInteraction = MaskInteraction::VisibleOutside;
  overlay.bgCG = cover;

  const float size = kIrisSize / kIrisOpenScale;
  auto& iris = cover.node().Child("Iris").Sized(size, size).Scaled(kIrisOpenScale).Add<SpriteMask>();
  iris.sprite = SpriteOf(kIris);
  iris.backOrder = kit::order::kTransition - 1;
  iris.frontOrder = kit::order::kTransition;
  overlay.bgCG_Icon = iris;
  kit::Picture(iris.node(), kRim).Scaled(size / iris.sprite.size.x)->maskInteraction = MaskInteraction::VisibleOutside;

  overlay.logoCG = kit::Logo(screen).At(0, 60).Scaled(0);
  overlay.maskCG = kit::Fill(screen, {0, 0, 0, 0}).Blocking();
}

}  // namespace

void kit::TransitionAhead(Node& scene) {
  auto& ahead = scene.Child("TransitionPictures").Add<PicturesAhead>();
  for (const std::string_view picture : {kCover, kRim, kIris, kit::kLogoPicture}) {
    ahead.sprites.push_back(SpriteOf(picture));
  }
}

void RegisterTransition(Templates& templates) { templates.Add("Prefabs/Game/CutscensPopup", BuildTransition); }

}  // namespace quillon
