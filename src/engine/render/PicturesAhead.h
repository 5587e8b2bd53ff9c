#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace quillon {

/// Pictures that its scene shows later, in something that it builds only when wanted, such as a popup or the cover
/// of a scene change. They are read and put on the graphics device in the first frame drawn after they are listed,
/// which is the frame that loads the scene when its content lists them, and kept while the holder lives, so that no
/// frame in play waits for them and nothing shows without them.
class PicturesAhead : public Component {
 public:
  std::vector<Sprite> sprites;

  /// Every holder that has been created and not destroyed.
  static const std::vector<const PicturesAhead*>& All();

 private:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace quillon
