#pragma once

#include "engine/scene/Node.h"

namespace quillon {

class UILightBtn;

/// The five endless animations with which the home screen's buttons ask for attention.
class HomeBtnsAnimation : public Component {
 public:
  /// The three parts of the skin button.
  Ref<Node> themeBtn1, themeBtn2, themeBtn3;
  /// The sign-in button's tick, which rests at its parent's origin, and the whole of its picture.
  Ref<Node> signCheck, signComb;
  Ref<UILightBtn> CheckUILight;
  /// The store's stack, each part of which rests at its parent's origin.
  Ref<Node> CoinTop, CoinCenter, CoinBot;
  /// The loose coins in front of and behind the stack; each plays its entrance when it is shown.
  Ref<Node> CoinInF, CoinInB;
  Ref<Node> levelNow;
  Ref<UILightBtn> playUILight;

 private:
  void OnEnable() override;

  Task HopSkins();
  Task TickCalendar();
  Task StackCoins();
  Task WiggleCoins();
  Task BreatheLevel();
  Task ShinePlay();
};

}  // namespace quillon
