#pragma once

#include <string>

#include "core/app/SceneCtrl.h"

namespace quillon {

class Image;

/// What the controllers of all play scenes share: the backdrop, room for the banner, and the settings on pause.
class PlaySceneCtrl : public SceneCtrl {
 public:
  Ref<Image> BG;
  /// The display, whose lower edge keeps clear of the banner.
  Ref<Node> panel;

  void OnESCBtnClick() override;
  virtual void OnPauseClick();
  /// Follows the number in the name of the backdrop.
  virtual std::string BackgroundVariant() const { return {}; }

 protected:
  void OnEnable() override;
  void OnScreenResize() override { Dress(); }

 private:
  void Dress();
};

}  // namespace quillon
