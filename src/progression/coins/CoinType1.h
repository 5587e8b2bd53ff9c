#pragma once

#include "core/util/ScriptExpand.h"
#include "engine/scene/Node.h"
#include "engine/task/Task.h"

namespace quillon {

class Text;

/// The coin counter. It never changes the saved coins: it counts spending down at once, so that a price is seen to
/// leave, and shows gains as their coins land.
///
/// Whoever grants coins saves them first and then raises "FlyCoinAnim" with a `Payload`:
///
/// | key      | type  | default | meaning                                                    |
/// |----------|-------|---------|------------------------------------------------------------|
/// | coin     | int   |         | added to the shown total                                   |
/// | count    | int   | 10      | how many coins fly                                         |
/// | start    | Vec3  | origin  | where they leave from, in the world                        |
/// | interval | float | 0.01    | seconds between two departures                             |
/// | hide     | float | 0       | seconds for which it stays lifted after the last has landed |
/// | scale    | float | 1       | of each coin as it leaves                                  |
class CoinType1 : public Component {
 public:
  Ref<Text> text;
  /// The coin icon, to which coins fly.
  Ref<Node> coinRt;
  /// The button that opens the small shop.
  Ref<Node> add;
  /// Always drawn in front, and so never lifted or dropped.
  bool onTop = false;

  /// Lifts the counter above the popups' dimming mask, or puts it back.
  void OnHighlightMG(bool highlight);
  /// Lifts the counter for that many seconds.
  void OnHighlightMG_Time(float show_Time);
  void Hide() { OnHighlightMG(false); }

  /// Stays in front of everything for that many seconds, as a price leaves it, and then goes.
  void LeaveAfter(float seconds);

  void OnJumpClick();
  void onAddClick();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnCoinChange(int value);
  void OnRollCoinAnim(int coin) { OnCoinChange(showNum_ + coin); }
  void OnGetCoinAnim(const Payload& payload);
  void OnCG2Store(bool active) { add->SetActive(active); }
  void Show(int number);
  /// Takes that many off the number shown, a little in each frame.
  Task CountDown(int spent);
  /// Shows the full total, and drops the lift after the given seconds.
  void Settle(float hide);

  /// The total once every flying coin has landed.
  int showNum_ = 0;
  int shown_ = 0;
  /// What a price that is counting down has still to take from the number shown.
  int toTake_ = 0;
};

}  // namespace quillon
