#pragma once

#include "core/popup/Popup.h"
#include "screens/level/TextAnimatorManager.h"

namespace quillon {

/// What the two popups that hand out a level's gift share: the title, the buttons and the way they come in.
class RewardPopup : public Popup {
 public:
  RewardPopup() { destroyAfterHide = true; }

  LetterTitle title;
  Ref<Node> Btn_Continue, Btn_Ads;
  /// The burst on each prize as the popup opens.
  Builder popPs;

 protected:
  /// Spells the title, bursts on the prizes after the delay, and pops in `offer` and then the continue button.
  Task Present(std::vector<Ref<Node>> prizes, double burstDelay, Ref<Node> offer);
  void OnPopupHide() override;

  /// Makes the home screen's button that received a gift breathe from now on.
  static Action Beckon(Node& button);
  /// Stops that button's animations, so that the next gift can land on it.
  static Action Calm(Node& button);
};

}  // namespace quillon
