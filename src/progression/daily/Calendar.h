#pragma once

#include "core/app/SceneCtrl.h"

namespace quillon {

class Image;

/// The controller of the scene "Calendar".
class Calendar : public SceneCtrl {
 public:
  Ref<Image> BG;
  Ref<Node> panel;

  void OnESCBtnClick() override;
  void OnAchievementClick();

 private:
  void OnEnable() override;
  void OnScreenResize() override;
};

}  // namespace quillon
