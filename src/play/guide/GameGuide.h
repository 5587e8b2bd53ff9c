#pragma once

#include "engine/scene/Component.h"

namespace quillon {

class Hole;
class Text;

/// The hand of the very first stage. While it is active it leads from the screw in hole 1 to the free hole 0.
class GameGuide : public Component {
 public:
  Ref<Text> guideText;
  Ref<Node> finger;

 private:
  void OnCreate() override;
  void OnEnable() override { Point(false); }
  void Point(bool selected);
};

}  // namespace quillon
