#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/Prefab.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/PerRun.h"

namespace quillon {

class AudioSource;
class Block;
class BoosterItem;
class CanvasGroup;
class DrawShift;
class ErrorShow;
class Hole;
class Image;
class Key;
class ParticleSystem;
class PropBtn;
class Text;
struct LevelData;

/// The wooden panel of a play scene with all that is on it, and the display around it.
/// A scene without a clock or without some booster leaves those references empty.
class GamePanelBase : public Component {
 public:
  /// The groups of display bars.
  enum Bars { kTop, kBottom, kLeft };

  /// The holes of the stage in play, in the order of its record.
  inline static std::vector<Ref<Hole>>& holes = PerRun<std::vector<Ref<Hole>>>();
  /// The lower edge of the view, and the half-width of the play area, in the world.
  inline static float& bottomY = PerRun(-9.6f);
  inline static float& limitX = PerRun(5.4f);

  Ref<Image> board;
  Ref<Node> hole_block_key_Parent;
  /// Shakes the picture of the panel; what is on it stays where it is, so no board is disturbed.
  Ref<DrawShift> broad;
  Ref<Image> Mask_NoClick;

  /// The whole clock, the part that pulses and the part that flips.
  Ref<Node> countdownAllGo, countdownTrs, countdownRotateTrs;
  Ref<Text> countdownWhiteText;
  Ref<Node> GoldsCounter;
  Ref<ParticleSystem> GoldsParticel;
  Ref<PropBtn> Booster_Reset, Booster_Undo, Booster_Screwdriver, Booster_Bomb;
  /// What stays above the mask in screwdriver mode and in bomb mode.
  std::array<Ref<Node>, 2> btns_Screw_Light;
  Ref<ErrorShow> errorShow_NoIn, errorShow_Undo;
  std::vector<Ref<Node>> animRt_Top, animRt_Bottom, animRt_Left;
  Ref<CanvasGroup> anim_light_mask;
  std::vector<Ref<Node>> victoryParticel;
  /// The colour of the splinters, by stacking layer.
  std::vector<Color> bombParticel_Material;

  /// In the order of the record, those that have gone included.
  std::vector<Ref<Block>> blocks;
  std::vector<Ref<Key>> keys;
  /// An intro, an undo or a reset is running.
  bool isInitAnim = false;
  bool isByResetTool = false;
  /// No hole can take a screw.
  bool isAllHoleHide = false;

  GamePanelBase();
  ~GamePanelBase() override;

  // Building

  /// Builds the stage and brings it to life without bonuses, banner or unlock offer.
  void Init_Plain(const LevelData& levelData);
  /// The stage as it stands now.
  LevelData GetAllHoleData() const;
  /// Hides the bars of these groups at once, or slides them in.
  void ClearMyself(bool isClear, std::initializer_list<Bars> groups, float timeShow);
  void HideBars() { ClearMyself(true, {kTop, kBottom, kLeft}, 0); }
  /// At a win every bar leaves at once but the coin counter's, which waits for the coins on their way to it.
  void HideBarsButCoins() { ClearMyself(true, {kTop, kBottom}, 0); }
  void HideCoinBar() { ClearMyself(true, {kLeft}, 0); }
  void ShowBars(float timeShow = 0.3f) { ClearMyself(false, {kTop, kBottom, kLeft}, timeShow); }
  /// Every screw vanishes, and every hole shrinks away.
  void HoleClearAnim(float timeShow);

  // Holes and boards

  /// True when a board bars the empty hole. Otherwise boards that merely graze it are raised to let a screw pass.
  bool ScrewInCheck_ByHind(Hole& hole);
  void OnPause();
  void OnContinue();

  // The clock

  void UpdateTime(float timer, bool hasMin);
  /// Flips the face, between the main clock and the short one.
  void CountDownRotate(float floatTime);
  /// Counts the digits up.
  void OnTimeClick(int oriTime, int newTime, float showTime);
  /// Sends a reward cell to the clock.
  void FlyToClock(BoosterItem& cell, float seconds, float scale, Action onReach);

  // Boosters and effects

  /// The shown level of the stage in play, which decides which booster is free: none for the player's own level
  /// while another stage is played.
  int BoosterLevel() const;
  /// The shown level that decides which boosters are unlocked; a locked one is never free.
  virtual int BoosterLockLevel() const { return BoosterLevel(); }
  void OnScrewdriverClick(bool on);
  void OnBomb_Click(bool on);
  void OnUndoClick() { boosterTweenKill(0, true, true); }
  /// Stops the button's wobble, starts the wait for "no free hole" afresh and can take that banner away.
  void boosterTweenKill(float time, bool isHideError, bool realHide);
  void ResetHoleBlock_Tools(float time);
  void GoldsPtcSysPlay();
  /// Cheers and confetti.
  void Complete();

 protected:
  void OnCreate() override;

  /// Fits the camera and the panel to the stage and removes all that is left of the last one.
  void Init_Clean(const LevelData& levelData);
  void Init_Data(const LevelData& levelData);
  /// The intro of a numbered level; `callback` runs as the boards come to life.
  void Init_Anim(const LevelData& levelData, float timer_cel, Action callback);
  /// Slides a bar from the given anchored height to its own.
  static void SlideIn(Node& bar, float fromY, float seconds = 0.5f, float delay = 0.3f);
  void OpenInput();

  /// The start bonuses that this build has yet to give.
  bool isTimeStart = false;
  bool isBombStart = false;

 private:
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnScreenResize() override;

  Task BindBlock(Ref<Block> block, std::vector<Vec2> drilledHoles);
  Task LevelIntro(std::vector<int> lockedHoles, float timer_cel, Action callback);
  Task PlainIntro(std::vector<int> lockedHoles);
  Task Reveal(std::vector<int> lockedHoles, float timer_cel);
  Task GiveTimeBonus();
  void TimeStart_Tools(float timeShow);
  bool BombStart_Tools();
  bool OfferUnlockedBooster();
  void ShowFreeBadges();
  bool IsUnlocked(const Node& bar, Bars group) const;

  Task OnScrewIn(Ref<Hole> hole);
  void OnScrewOut(Hole& hole);
  void CleanAllHole_RecordBlock();
  bool AllHoleHide() const;

  void WatchCoveredHoles();
  void boosterTween();
  Task Wobble(Ref<Node> button);
  void ShowBoosterMode(bool on, Node& button);
  void WarnOfTime();
  void CalmClock(Color digits);

  Task OnBomb(Ref<Block> block, Vec3 lightPos);
  void Splinter(const Block& block);
  Task UpdateMyself(float shakeTime, float shakeAmount, float shakeFrequency);
  Node& SpawnEffect(Prefab effect, Vec3 position);

  float levelCameraSize = 9.6f;
  bool isPause = false;
  /// When the last hole was covered; negative once the banner has answered it.
  double time_HideTime = 0;
  TaskHandle booster_DoT;
  Ref<Node> wobbling_;
  TaskHandle intro_;
  std::unique_ptr<AudioSource> countdownSound;
};

}  // namespace quillon
