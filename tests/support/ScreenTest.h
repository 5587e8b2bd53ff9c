#pragma once

#include "content/kit/Screen.h"
#include "core/popup/PopupManager.h"
#include "support/GameTest.h"

namespace quillon {

/// The game, started up and then taken to an empty screen, for trying one popup or widget by itself.
class ScreenTest : public GameTest {
 protected:
  void SetUp() override {
    game.Launch();
    game.Wait(0.5);
    game.engine().templates().Add("Scenes/Empty", [this](Node& root) { panel = kit::Screen(root).panel; });
    game.engine().LoadScene("Empty");
    game.Tick();
  }

  void Open(PopupType type) {
    PopupManager::Instance()->Show(type);
    AwaitPopup(std::string(NameOf(type)));
  }

  Ref<Node> panel;
};

}  // namespace quillon
