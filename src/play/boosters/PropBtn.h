#pragma once

#include "core/PropType.h"
#include "engine/scene/Component.h"

namespace quillon {

class Text;

/// A booster's button: locked before its level, free on it, and afterwards paid from the stock.
class PropBtn : public Component {
 public:
  static constexpr float kRestScale = 0.9f;

  PropType type = PropType::Undo;
  Ref<Node> countGo, addGo, lockGo, freeGo;
  Ref<Text> countText, lockText;
  /// Points at the button while its tip is open.
  Ref<Node> myArrow;

  void OnBtnClick();
  /// Opens the tip if the booster is free and the tip has not been open yet, and tells whether it did.
  bool firstShow();
  /// Reveals the badge of a booster that is free.
  void onShowFreeGo();

 private:
  void OnCreate() override;
  void OnEnable() override { UpdateView(); }
  void OnPropCountChange(PropType changed);
  void UpdateView();
  void OnView(int MaxLevel, int count);
  Task PulseFree();

  /// The stock is empty.
  bool add = false;
  bool isLock = false;
  bool isFree = false;
  bool isFirst = true;
  double clickTime = -1;
  TaskHandle pulse_;
};

}  // namespace quillon
