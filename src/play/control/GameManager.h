#pragma once

#include "core/popup/PopupType.h"
#include "play/control/GameManagerBase.h"

namespace quillon {

class BoosterItem;
class GamePanel;
class InputField;

/// Plays a numbered level: its two stages, the clocks, the win and the ways to go on after a loss.
class GameManager : public GameManagerBase {
 public:
  Ref<GamePanel> gp;
  /// Where a developer types the stage to jump to, counting from 1.
  Ref<InputField> inputField;

  void OnNextBtnClick();
  void OnAddCoinBtnClick();
  void OnJumpClick();
  /// The stage in play is one replayed from the level list, as it was when the stage began.
  bool Replayed() const { return replay_; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  Task WinCheck() override;
  bool PaysCoins() const override;

  /// Reads the stage's file and makes it the stage in play; false, with one error logged, if it is unusable.
  bool LoadStage();
  void TakeStartBonuses();
  /// `isShow`: the scene has just been entered, behind a transition.
  void GameInit(bool isShow, bool isReset);
  Task BuildStage(bool isShow, bool isReset);
  void OnNextLevel();
  void OnResetClick();
  void JumpToStage();
  /// A level replayed from the list leaves the win streak and the level last left unwon as they were, and keeps no
  /// coins.
  void SaveWinnings(bool replayed);
  Task GoHome();
  void Back();

  void OnTiktok();
  /// False when the time-outs are to be left alone in this tick.
  bool RunClocks();
  void RunShortClock();
  void Lose(PopupType offer);
  void OnContinueGame(Ref<BoosterItem> item, int seconds);
  void UseScrew_Must();

  void OnRewardFinish();
  void minLight_Get(bool on, Vec3 position);

  /// The stage in play is one replayed from the level list.
  bool replay_ = false;
};

}  // namespace quillon
