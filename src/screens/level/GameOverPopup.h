#pragma once

#include "core/popup/Popup.h"
#include "screens/level/TextAnimatorManager.h"

namespace quillon {

class Image;

/// The celebration of a won stage: two banners drop in, the title pops up, and after 4 s all is gone by itself.
class GameOverPopup : public Popup {
 public:
  GameOverPopup();

  /// Its own dimming layer.
  Ref<Image> Mask;
  /// Drifts from `oriPos` towards `tarPos`.
  Ref<Image> WinIcons;
  Ref<Node> oriPos, tarPos;
  /// The front and the back banner, their pictures, and the rectangles that give those their sizes.
  Ref<Node> Block_1, Block_2;
  Ref<Image> Block_1_CG, Block_2_CG;
  Ref<Node> Block_1_Rect, Block_2_Rect;
  /// Where the banners rest, and where they fall to.
  Ref<Node> centerTrs, bottomTrs;
  LetterTitle myTextAnimotor;

  /// Sizes the banners' pictures.
  void Init();

 private:
  void OnPopupShow() override { Start(Celebrate()); }
  Task Celebrate();
};

}  // namespace quillon
