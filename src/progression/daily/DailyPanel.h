#pragma once

#include "engine/render/Sprite.h"
#include "play/panel/GamePanelBase.h"

namespace quillon {

/// The daily challenge's panel, with a move counter and a bar that runs down past three stars.
class DailyPanel : public GamePanelBase {
 public:
  Ref<Text> stepText;
  Ref<Image> progress;
  /// Rides on the end of the bar's fill.
  Ref<Node> lightRt;
  /// The first is never lost.
  std::array<Ref<Image>, 3> stars;
  /// An earned star and a lost one.
  std::array<Sprite, 2> sprites;
  /// The bottom bar and the top one, which slide in at entry.
  std::array<Ref<Node>, 2> animRt;
  /// The most moves that earn three stars.
  int threeStar = 0;

  void Init(const LevelData& levelData);
  void EnterAnim();
  /// Clears the screen for the result.
  void HideDisplay();
  void SetStep(int moves);
  int GetStarLevel(int moves) const { return moves <= threeStar ? 3 : moves <= twoStar ? 2 : 1; }
  /// The player's own: a place in the list of daily stages says nothing of what the player has been taught. Which
  /// booster is free follows the stage in play, as in a replay.
  int BoosterLockLevel() const override;

 private:
  void OnCreate() override;
  void OnLanguageChange();

  /// The most moves that earn two stars, and the moves at which the bar is empty.
  int twoStar = 0;
  int oneStar = 0;
  int step = 0;
};

}  // namespace quillon
