#pragma once

#include <string_view>
#include <vector>

#include "core/GameHooks.h"
#include "core/PropType.h"
#include "core/popup/PopupType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/PerRun.h"
#include "play/stage/LevelData.h"

namespace quillon {

class Animator;
class Block;
class BlockHole;
class GamePanelBase;
class Hole;
class ParticleSystem;
class Text;
enum class LevelOnce_Type;

/// The controller of a play scene: taps, moves, undo, boosters and the coins that falling boards pay.
/// Its statics are the state of the stage in play.
class GameManagerBase : public Component {
 public:
  /// What undo needs to take one move back.
  struct ReCord_Step {
    struct blocksStep {
      Ref<Block> block;
      Vec3 oriPos;
      Quat rotation_z;
      int oriLayer;
      bool activeSelf;
      /// It was passing over screws.
      bool raised;
    };

    Ref<Hole> oriHole;
    /// The same as `oriHole` when the screwdriver took the screw away.
    Ref<Hole> tarHole;
    std::vector<blocksStep> blocksSave;

    void onRecoverBlocks(float time) const;
    void onRecoverScrews(float time) const;
  };

  /// The stage in play; whoever opens a play scene sets it first.
  inline static int& level = GameHooks::stageInPlay;
  inline static LevelData& levelData = PerRun<LevelData>();
  /// The stage is won when `completeCount` boards of `target` have gone.
  inline static int& target = PerRun(0);
  inline static int& completeCount = PerRun(0);
  /// Seconds left on the main clock, and on the one that runs while no hole is free.
  inline static float& countDown = PerRun(0.0f);
  inline static float& countDown_AllHoleHide = PerRun(0.0f);
  /// The intro has given its bonuses, so the clocks may run.
  inline static bool& Start_Boosters_Init = PerRun(false);
  /// Seconds between a build and its intro.
  inline static float& InitTime = PerRun(0.0f);
  /// An intro, an undo, a popup or a flying reward holds up taps, boosters and clocks.
  inline static bool& gameAnimShow = PerRun(true);
  /// The coins of this level: those of its stages already won, and those of this stage's boards that are down.
  inline static int& Coin_In_Game = PerRun(0);
  /// The win streak with which this level began.
  inline static int& ConseVic_Count = PerRun(0);
  /// The two booster modes.
  inline static bool& screwdriver = PerRun(false);
  inline static bool& bomb_block = PerRun(false);
  /// The hole whose screw is lifted.
  inline static Ref<Hole>& firstScrew = PerRun<Ref<Hole>>();
  /// The hole pressed in screwdriver mode.
  inline static Ref<Hole>& downHole = PerRun<Ref<Hole>>();
  /// The locked hole whose video was asked for.
  inline static Ref<Hole>& unlockHole = PerRun<Ref<Hole>>();

  static void setFirstScrew(Ref<Hole> hole) { firstScrew = std::move(hole); }
  /// The level that the player sees; each has two stages.
  static int ShownLevel() { return level / 2 + 1; }
  static bool IsSecondStage() { return level % 2 == 1; }
  static bool IsInBoosterMode() { return screwdriver || bomb_block; }
  /// What leaving the stage in play would cost the player: the coins that its level's win would pay, and the streak
  /// with which the level began. Nothing once no stage is in play.
  static int CoinsAtStake();
  static int StreakAtStake();
  /// Reports the first time that this comes about in the stage in play.
  static void ReportPathNode(LevelOnce_Type kind);

  Ref<GamePanelBase> baseGP;
  /// The burst at a refused move.
  Ref<ParticleSystem> clickPs;
  Ref<Animator> anim_minLight;
  /// Where the coins fly to, and the number there.
  Ref<Node> GoldsCountTrs;
  Ref<Text> goldsCountText;

  /// The stage as it began, then a snapshot after each screwdriver and bomb.
  std::vector<LevelData> record;
  /// The stage is won, or lost and waiting for the player's answer.
  bool gameover = false;

  /// True while a tap on a hole would be ignored.
  bool RefusesTaps() const;

  /// With `ControlShow` the booster is served even while an animation runs.
  void OnUseProp(PropType type, bool ControlShow);
  void OnLastSkinClick();
  void OnNextSkinClick();

 protected:
  /// Every mode calls it once, before it builds its first stage.
  void Init();
  /// Makes `stage` the one in play, with nothing cleared and nothing to undo. The panel has yet to build it.
  void BeginStage(LevelData stage);
  /// Counts a board that has gone; the handler of "BlockComplete".
  void OnBlockComplete();
  /// Leaves both booster modes.
  void CleanProp();
  /// The stage is won: from here on no tap, pause, back key or booster reaches it, and every popup closes.
  void EndInWin();
  /// At a win: the bars leave, the coin counter once the last coins have landed on it.
  Task CountLastCoins();
  /// After `EndInWin`, a popup that waits for the player's answer, which the back key may give.
  static void ShowResult(PopupType type);

  virtual Task WinCheck() = 0;
  /// The name that analytics give this mode's stages, when they are places in the list of stages rather than numbered
  /// stages.
  virtual std::string_view ListedName() const { return {}; }
  /// The level's coins are the player's with its win, and lost with a leave. Not so in a tutorial or a replay.
  virtual bool PaysCoins() const { return true; }
  /// At the win: the level's coins, if it pays them, wait to be banked with `GameData::BankWonCoins`.
  void KeepWonCoins() const;
  virtual void BeforeExchange() {}
  virtual void BeforeUndo() {}

  /// A screwdriver or a bomb has been used since the no-free-hole clock last started.
  bool isUseProp_CountDown = false;

 private:
  // Taps and moves
  void OnFrame() override;
  void NormalInput();
  void ScrewdriverInput();
  void BombInput();
  void OnMouseDown(Hole& hole);
  void RefuseMove();
  Task Exchange(Ref<Hole> from, Ref<Hole> to);

  // Undo
  void OnRecordStep(Ref<Hole> fromHole, Ref<Hole> toHole);
  Task OnUndoClick();
  Task Undo_Step();

  // Boosters
  void OnTimeClick();
  void SetScrewdriverMode(bool on);
  void SetBombMode(bool on);
  void OnHoleMouseUp(Hole* hole);
  Task Unscrew(Ref<Hole> hole);
  void OnBlockMouseDown(Block* block);
  void OnBlockMouseUp(Block& block, Vec3 point);
  void OnResetByTool_All();

  // Coins
  void InitGold();
  /// Works `Coin_In_Game` out again from the boards that are down, each once.
  void RecountCoins();
  void SetStageCoins(int stageCoins);
  /// The counter climbs as the coins land, but never past what the level has earned.
  void ShowGolds(int count);
  void AddGoldsGo();
  void OnBlockGoldAdd(int bholesCount, float tBlockPosX);
  Task CompleteGold(int bholesCount, float tBlockPosX);
  void FlyGold(Node& coin, float x);
  void GoldsClear();

  /// `ListedName()` of the mode in play.
  inline static std::string_view& listedName_ = PerRun(std::string_view());

  std::vector<ReCord_Step> record_Steps;
  TaskHandle undo_;
  Ref<Block> downBlock;
  Vec2 myMouseDownPos{0};
  /// A booster mode was switched in this frame, by a tap that is not aimed at the panel.
  bool clickFrame = false;
  std::vector<Ref<Node>> Golds_Gos;
  std::size_t Gold_NowUse = 0;
  /// The coins of the level's stages already won.
  int levelGolds_ = 0;
  int shownGolds_ = 0;

  /// The controller of the stage in play.
  inline static Ref<GameManagerBase>& inPlay_ = PerRun<Ref<GameManagerBase>>();
};

}  // namespace quillon
