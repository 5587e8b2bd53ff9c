#pragma once

#include <string>
#include "engine/scene/Component.h"

namespace quillon {

class CanvasGroup;
class Text;

/// The toast banner. It sits on a node that stays active, above the banner itself.
class GameTip : public Component {
 public:
  /// Shows the message exactly as given.
  static void Send(const std::string& msg);

  Ref<Node> rt;  ///< The banner: anchored at the bottom of the screen, and inactive at first.
  Ref<CanvasGroup> cg;
  Ref<Text> text;  ///< Centred in the banner.

  /// Sizes the banner for the message, and shows it.
  void ShowAuto(const std::string& msg);
  /// Shows the banner and lets it fade away.
  void ShowTip();
  void KeepTip();
  void HideTip();

 private:
  void OnCreate() override;
  void Auto(const std::string& msg);
};

}  // namespace quillon
