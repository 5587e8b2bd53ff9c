#pragma once

#include "play/control/GameManagerBase.h"
#include "play/control/PlaySceneCtrl.h"

namespace quillon {

class GuidePanel;

/// The controller of the tutorial scene.
class Guide : public PlaySceneCtrl {
  std::string BackgroundVariant() const override { return "a"; }
};

/// Plays the two teaching stages, without clocks or boosters, and saves nothing.
class GuideManager : public GameManagerBase {
 public:
  /// The first teaching stage is in play.
  inline static bool& step1 = PerRun(true);

  Ref<GuidePanel> gp;

 private:
  void OnCreate() override { Init(); }
  void OnFirstFrame() override;
  Task WinCheck() override;
  bool PaysCoins() const override { return false; }
  std::string_view ListedName() const override { return "Tutorial"; }
  /// Answers whether the lesson could be read.
  bool BeginLesson(int index);
};

}  // namespace quillon
