/*
 * Keeps its node active exactly while the background index is 0, checked at creation and on each
 * "BackgroundChange".
 */
#include "screens/widgets/Leaf.h"

#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/scene/Node.h"

namespace quillon {

void Leaf::OnCreate() {
  EventManager::StartListening("BackgroundChange", this, &Leaf::OnBackgroundChange);
  OnBackgroundChange();
}

void Leaf::OnBackgroundChange() { node().SetActive(GameData::BGIndex() == 0); }

}  // namespace quillon
