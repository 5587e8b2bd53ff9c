#pragma once

#include <array>

#include "core/PropType.h"
#include "core/popup/Popup.h"
#include "engine/render/Sprite.h"
#include "engine/scene/PerRun.h"

namespace quillon {

class Image;
class Text;

/// Sells one booster that is out of stock, for coins or a video. A screwdriver or a bomb is then put to use at once.
class PropAddPopup : public Popup {
 public:
  PropAddPopup() { destroyAfterHide = true; }

  /// The booster on offer, one of the four that have a button. Set it before showing.
  inline static PropType& type = PerRun(PropType::Undo);

  Ref<Text> title, content, price;
  Ref<Image> icon;
  /// Reset, undo, screwdriver and bomb.
  std::array<Sprite, 4> sprites;
  /// Shows the player's coins.
  Ref<Node> cointCount;

  void OnCoinBtnClick();
  void OnADBtnClick();
  /// Stop and resume listening for a video's reward.
  void OnCoinAdd() { SetHearsRewards(false); }
  void OnCoinDestroy() { SetHearsRewards(true); }

 private:
  void OnPopupShow() override;
  void OnRewardFinish() override;
  void AfterPopupHide() override;
  void Credit();

  int myPrice_ = 0;
  bool getBooster_ = false;
};

}  // namespace quillon
