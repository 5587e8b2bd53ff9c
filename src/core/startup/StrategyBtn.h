#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace quillon {

/// A developer's button that cycles a test-group key: absent, 0, 1, ..., absent. Its label is the child "Text".
class StrategyBtn : public Component {
 public:
  /// The key. The label leaves out its last six characters, the "Player" that such keys end in.
  std::string testName;
  int groupCount = 2;

  void OnBtnClick();

 private:
  void OnCreate() override;
  void OnFirstFrame() override { Refresh(); }
  void Refresh();

  std::string displayStr_;
};

}  // namespace quillon
