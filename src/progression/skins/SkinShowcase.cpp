/*
 * Dresses a model in the skins being looked at by swapping the sprites of one kind at a time, and
 * scales it to its node's height.
 */
#include "progression/skins/SkinShowcase.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/render/Image.h"
#include "progression/skins/SkinKind.h"

namespace quillon {

void SkinShowcase::Wear(int kind, int index) {
  if (kind == skins::kBackground) {
    background->sprite = Sprite::Load(ShareClass::BackgroundPicture(index));
  } else if (kind == skins::kBoard) {
    board->sprite = Sprite::Load(fmt::format("Sprites/Broad/board_{}", index));
  } else {
    for (const auto& head : screws) {
      for (std::size_t layer = 0; layer < head.size(); ++layer) {
        // File names count from one: index 0, layer 0 loads 螺丝1/螺丝顶1.
        head[layer]->sprite = Sprite::Load(fmt::format("Sprites/Screw/螺丝皮肤/螺丝{}/螺丝顶{}", index + 1, layer + 1));
      }
    }
  }
}

// A height of 660 gives 1.5; from 682 up the scale stays at 1.55.
void SkinShowcase::OnScreenResize() { model->SetLocalScale(std::min(node().Size().y / kHeight, 1.55f)); }

}  // namespace quillon
