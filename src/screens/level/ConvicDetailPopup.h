#pragma once

#include "core/popup/Popup.h"

namespace quillon {

class Image;

/// Explains the win streak, with a bar that shows how far it has come.
class ConvicDetailPopup : public Popup {
 public:
  Ref<Image> bar;

 private:
  void OnPopupShow() override;
};

}  // namespace quillon
