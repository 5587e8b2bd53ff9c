#pragma once

#include "play/panel/GamePanelBase.h"

namespace quillon {

class GameGuide;

/// The panel of the numbered levels.
class GamePanel : public GamePanelBase {
 public:
  Ref<Text> level;
  Ref<GameGuide> gameGuide;
  /// Marks the second stage of a level.
  Ref<Node> secMinRound;

  /// Builds the stage, unseen.
  void Init_Start(const LevelData& levelData);
  /// Plays its intro.
  void Init_Other(const LevelData& levelData, float timeShow);
  /// A bare panel under a working display, in place of a stage that cannot be read.
  void ShowEmpty();

 private:
  void OnCreate() override;
  void OnLanguageChange();
};

}  // namespace quillon
