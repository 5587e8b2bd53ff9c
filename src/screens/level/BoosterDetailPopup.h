#pragma once

#include "core/Gift.h"
#include "core/popup/Popup.h"
#include "engine/scene/PerRun.h"

namespace quillon {

class BoosterItem;
class Text;

/// Presents a booster that has just been unlocked, and flies it to its button.
///
/// The opener's two actions run once each however it is closed; only the popup's own button plays the flight.
class BoosterDetailPopup : public Popup {
 public:
  BoosterDetailPopup() { destroyAfterHide = true; }

  /// One of the four unlock kinds. Set all four inputs before showing.
  inline static RewardType_In& myType = PerRun(RewardType_In::Null);
  /// The booster's button.
  inline static Ref<Node>& tarTrs = PerRun(Ref<Node>());
  /// Run when the booster arrives, and after the button's bounce.
  inline static Action& callback_reach = PerRun(Action());
  inline static Action& callback_after = PerRun(Action());

  Ref<Text> title, detail;
  Ref<BoosterItem> item;

  /// Locks the input until the booster has arrived.
  void OnClickContinue();

 private:
  void OnPopupShow() override;
  void OnPopupHide() override;

  bool isFlying_ = false;
};

}  // namespace quillon
