#pragma once

#include "core/GameData.h"
#include "engine/scene/Node.h"

namespace quillon {

class Text;

/// The offer of coins for a video: shows its button, or the time until the button returns. All offers share one wait.
class FreeCoins : public Component {
 public:
  static constexpr int kAmount = 500;
  /// Seconds between two videos.
  static constexpr int CD = GameData::kFreeCoinsWait;

  Ref<Node> FreeCoin_Btn;
  /// Shown and hidden together with its parent, the plate that it stands on.
  Ref<Text> FreeCoin_CD;

  /// The seconds left to wait.
  static int GetCD();
  /// Asks for the video, unless there is time left to wait.
  static void Request();
  /// On "RewardFinish": if the video was this offer's, saves the coins, starts the wait and answers true.
  static bool Collect();

  void Show_CD();

 private:
  void OnEnable() override { Show_CD(); }
  void OnFrame() override { Show_CD(); }

  int shown_ = -1;
};

}  // namespace quillon
