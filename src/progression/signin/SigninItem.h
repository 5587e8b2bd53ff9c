#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace quillon {

class BoosterItem;
class Text;

/// One day of the sign-in calendar.
class SigninItem : public Component {
 public:
  /// The day's number, from 1.
  int index = 1;
  Ref<Text> dayText;
  /// Marks today.
  Ref<Node> frame;
  /// Covers a day whose reward is taken.
  Ref<Node> mask;
  std::vector<Ref<BoosterItem>> myBoosters;

  void Upcoming() { SetMarks(false, false); }
  void Select() { SetMarks(true, false); }
  void Received() { SetMarks(false, true); }
  /// Flies `nux` times the day's boosters to the target and its coins to the counter, and credits nothing.
  /// The callback runs once for each reward, as it takes off.
  void GetWard(Node& tarTrs, int nux, const Action& callback_hide);

 private:
  void OnEnable() override;
  void SetMarks(bool today, bool received);
};

}  // namespace quillon
