/*
 * Picks a random level-order group, stores its index and reports its name; reordering the array
 * would change what stored indices mean.
 */
#include "core/startup/Strategy.h"

#include <array>

#include "core/Device.h"
#include "core/analytics/ReportManager.h"

namespace quillon {

void Strategy::LevelOrderTest() {
  static constexpr std::array kGroups{"Normal", "Style2", "Style3", "Style5"};
  const int group = device::Rng().Range(0, static_cast<int>(kGroups.size()));
  device::Prefs().SetInt("LevelOrderPlayer", group);
  ReportManager::TestLevelOrderPlayer(kGroups.at(group));
}

}  // namespace quillon
