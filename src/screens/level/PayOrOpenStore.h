#pragma once

#include "core/GameData.h"
#include "core/popup/PopupManager.h"

namespace quillon {

/// Takes the price from the player's coins. If they fall short, it opens the small store instead and answers false.
inline bool PayOrOpenStore(int price) {
  if (GameData::SpendCoins(price)) return true;
  PopupManager::Instance()->Show(PopupType::MiniStore);
  return false;
}

}  // namespace quillon
