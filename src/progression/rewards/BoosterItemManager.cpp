/*
 * Keeps cells in a list shared by all instances and finished cells in a queue of the instance. A
 * poll through `ExitOpenItem` drops those that are gone or inactive and answers whether others
 * remain.
 */
#include "progression/rewards/BoosterItemManager.h"

#include <algorithm>

#include "progression/rewards/BoosterItem.h"

namespace quillon {

void BoosterItemManager::Register(BoosterItem& item) { boosterItems_.emplace_back(item); }

void BoosterItemManager::Unregister(BoosterItem& item) {
  const auto entry = std::find(boosterItems_.begin(), boosterItems_.end(), &item);
  if (entry != boosterItems_.end()) boosterItems_.erase(entry);
}

void BoosterItemManager::DestoryItem(BoosterItem& item) { waitDatoryBooster_.emplace_back(item); }

bool BoosterItemManager::ExitOpenItem(bool NoWait) {
  if (NoWait) {
    for (const Ref<BoosterItem>& item : std::exchange(waitDatoryBooster_, {})) {
      if (item) item->node().SetActive(false);
    }
  }
  // Hiding comes first, so that a cell just switched off leaves the list in this same call.
  std::erase_if(boosterItems_,
                [](const Ref<BoosterItem>& item) { return !item || !item->node().IsActiveInHierarchy(); });
  return !boosterItems_.empty();
}

}  // namespace quillon
