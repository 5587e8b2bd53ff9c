#pragma once

#include <array>

#include "core/popup/Popup.h"
#include "engine/render/Sprite.h"

namespace quillon {

class Image;
class Text;

/// The banner that announces a level's second stage, fiercely on a hard level. It is gone by itself after 2 s.
class NewGameShowPopup : public Popup {
 public:
  NewGameShowPopup();

  /// The strip, whose height grows and shrinks, and its visibility.
  Ref<Node> myAllMask;
  Ref<CanvasGroup> myAllMaskCanvas;
  /// The strip's cloth, the burst behind it, and the veil that flashes up.
  Ref<Image> myBGImage, myPopImage, myBgMaskImage;
  /// Their pictures on a normal and on a hard level.
  std::array<Sprite, 2> myBG_Sprite, myPop_Sprite, myBGMask_Sprite;
  Ref<CanvasGroup> myBgMaskCG;
  Ref<CanvasGroup> myPop_Blue;
  Ref<Text> myNormalText;
  /// An unseen, padded copy of the text; the badges stand at its ends.
  Ref<Text> myNormalText2;
  /// The badges of a hard level.
  Ref<Image> infrom_1, infrom_2;

 private:
  void OnPopupShow() override;
  void Dress(bool hard);
  Task Unfurl(bool hard);
  void FlashIn();
  static void PulseBadge(Node& badge, Vec3 restScale);
  void Burst();
  void FoldAway();
};

}  // namespace quillon
