#include "core/EventManager.h"
#include "support/ScreenTest.h"

namespace quillon {
namespace {

using ResetAskTest = ScreenTest;

TEST_F(ResetAskTest, ConfirmsOnceForEachShowingAndTheCloseButtonDeclines) {
  int resets = 0;
  EventManager::StartListening("ResetByTool_All", panel.Get(), [&] { ++resets; });

  Open(PopupType::ResetAsk);
  Press("OnESCBtnClick");
  game.Wait(0.4);
  EXPECT_EQ(resets, 0);

  // Still within the debounce of that close, and tapped twice.
  Open(PopupType::ResetAsk);
  game.Press("OnResetClick");
  game.Press("OnResetClick");
  game.Wait(0.4);
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(TopPopup(), "");
}

}  // namespace
}  // namespace quillon
