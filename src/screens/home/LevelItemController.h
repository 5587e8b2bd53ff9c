#pragma once

#include "core/Gift.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"

namespace quillon {

class BoosterItem;
class GiftItem;
class Image;
class SkinItem;
class Text;

/// One node of the level map, with the preview of its level's gift. Its first child is its body.
class LevelItemController : public Component {
 public:
  static constexpr float kHiddenAlpha = 0.001f;

  Ref<CanvasGroup> canvasGroup;
  Ref<Text> myText;

  // All of these start hidden, but for `Go_Gift` and `Mask_Won_Icon`, which lie in hidden groups.

  /// The looks of a coming level, a passed one and a hard one.
  Ref<Node> Mask_Unlock, Mask_Won, Mask_Dif;
  Ref<Image> Mask_Won_Icon;
  /// The ring of the current level.
  Ref<Image> Mask_Now;
  Ref<Node> Content_Dif_Gif, Go_Gift;
  /// The backdrops of boosters and of skins.
  Ref<Node> myGift_BgBlock, myGift_BgPop;
  Ref<BoosterItem> myGift_One, myGift_Corvic;
  Ref<GiftItem> myGifts_more;
  Ref<SkinItem> myGifts_Skin;

  /// Hides a node that stands for no level.
  void NoInit();
  void Init(int myLevel, const DifGift_Data* dif_Gift);
  /// The current and the previous node: as they end up, or with `isAnim` ready for their animations.
  void Init_Lock_Data(bool isAnim);
  void InitWonData(bool isAnim);
  void UnlockLevel(float timeShow) { Start(Unlock(timeShow)); }
  void WonLevel(float timeShow);

  /// The current node was tapped.
  void OnNodeClick();

  // The hand-outs, one for each kind of gift.

  void GetWard_One(Node& tarTrs, Action callback_hide, Action callback_reach);
  void GetWard_Corvic(Node& tarTrs, Action callback_reach, Action callback_after);
  void GetWard_GiftBooster(Action callback_after);
  /// Sends off the previewed skin, whose popup offers it or gives it.
  void GetWard_GiftSkin(Action callback_hide);

  /// Draws a skin for sale as the gift, and previews it. False, and no preview, if the player owns them all.
  bool UpdateSkin_ByGift();
  /// Draws again if that skin, which the player now owns, is the one on offer.
  void UpdateSkinGift_ByUnlock(int type, int index);

  static Sprite getGiftImage(const std::vector<Gift>& gifts);

 private:
  Node& Body() const { return node().ChildAt(0); }
  void PreviewGift(const DifGift_Data& gift);
  void ShowSkinPreview(bool show);
  void FlyCell(BoosterItem& cell, Node& tarTrs, bool bounce, Action hide, Action reach, Action after);
  Task Unlock(float timeShow);
};

}  // namespace quillon
