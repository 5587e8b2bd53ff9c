#pragma once

#include "core/PropType.h"
#include "core/popup/Popup.h"
#include "engine/scene/PerRun.h"

namespace quillon {

class PropBtn;
class Text;

/// The tip over a free booster's button, the first time that the booster is needed.
class PropToast : public Popup {
 public:
  Ref<Node> rt;
  Ref<Text> text;

  static void Open(PropType kind, PropBtn& button);

 protected:
  void OnPopupShow() override;
  void OnPopupHide() override;

 private:
  inline static PropType& type = PerRun(PropType::Screwdriver);
  inline static Ref<PropBtn>& mybtn = PerRun<Ref<PropBtn>>();
};

}  // namespace quillon
