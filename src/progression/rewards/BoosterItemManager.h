#pragma once

#include <vector>

#include "core/SceneSingleton.h"

namespace quillon {

class BoosterItem;

/// Knows the reward cells in flight, so that the screens can hold back their input until all have landed.
class BoosterItemManager : public SceneSingleton<BoosterItemManager> {
 public:
  static void Register(BoosterItem& item);
  static void Unregister(BoosterItem& item);
  /// The cell's flight is over; the next `ExitOpenItem(true)` hides it.
  void DestoryItem(BoosterItem& item);
  /// True while a cell is in flight. With `NoWait`, finished cells are hidden first.
  bool ExitOpenItem(bool NoWait);

 private:
  inline static auto& boosterItems_ = PerRun(std::vector<Ref<BoosterItem>>());
  std::vector<Ref<BoosterItem>> waitDatoryBooster_;
};

}  // namespace quillon
