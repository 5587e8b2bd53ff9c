#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace quillon {

/// One mark of the win streak, with a bubble that tells its bonus.
class CorVicItem : public Component {
 public:
  /// The earned and the empty look.
  Ref<Node> Icon_Unlock, Icon_Lock;
  Ref<Node> detailTrs;

  void Init(bool isEarned);
  /// Shows or hides the bubble.
  void onClick(bool isOn) { detailTrs->SetActive(isOn); }
};

/// The home screen's row of win-streak marks. At most one bubble is open, and for 2 s.
class CorVic : public Component {
 public:
  std::vector<Ref<CorVicItem>> item;

  /// Lights as many marks as the streak is long.
  void Init();
  /// Opens that mark's bubble; the next tap on the same mark only closes it.
  void OnClick(int id);
  /// Closes the bubble.
  void DisAll();

 private:
  Task CloseLater();

  int itemIndex_ = -1;
  TaskHandle autoClose_;
};

/// Lights up when the win streak is exactly its number.
class V_Number : public Component {
 public:
  Ref<Node> choose;
  int v_count = 0;

  void Refresh();

 private:
  void OnFirstFrame() override { Refresh(); }
};

}  // namespace quillon
