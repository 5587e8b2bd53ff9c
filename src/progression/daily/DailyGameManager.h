#pragma once

#include "play/control/GameManagerBase.h"

namespace quillon {

class DailyPanel;

/// Plays the stage of the selected calendar day: no clock and no loss, but the fewer the moves, the more stars.
class DailyGameManager : public GameManagerBase {
 public:
  struct DailyLevelRecord {
    /// The day being played, as a number such as 20270131.
    int date = 0;
    int moves = 0;
  };

  Ref<DailyPanel> dp;
  DailyLevelRecord dRecord;

  /// Starts the stage again, unless it is won.
  void OnResetClick();
  void OnMovesAddClick() { SetMoves(dRecord.moves + 5); }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void BeforeExchange() override { SetMoves(dRecord.moves + 1); }
  void BeforeUndo() override { SetMoves(dRecord.moves - 1); }
  std::string_view ListedName() const override { return "Daily"; }
  Task WinCheck() override;
  /// Only a day's first win pays its boards' coins, as only a level's first does; a better replay pays its new stars.
  bool PaysCoins() const override;
  void SaveWinnings();

  void GameInit();
  void BuildStage();
  void SetMoves(int moves);
};

}  // namespace quillon
