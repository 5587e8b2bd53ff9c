#pragma once

#include "core/language/TextKey.h"
#include "play/panel/GamePanelBase.h"

namespace quillon {

/// The tutorial's panel, with a hand and a tip over the first teaching stage.
class GuidePanel : public GamePanelBase {
 public:
  Ref<Text> guideText1;
  Ref<CanvasGroup> finger;
  /// The bar that slides in at entry.
  Ref<Node> animRt;

  /// Builds the first teaching stage.
  void Init(const LevelData& levelData);
  void EnterAnim() { SlideIn(*animRt, 200); }
  void HideFinger();

 private:
  void OnCreate() override;
  void OnSelectHole(bool selected, Ref<Hole> hole);
  void Teach(TextKey tip, int hole, double fadeSeconds);
};

}  // namespace quillon
