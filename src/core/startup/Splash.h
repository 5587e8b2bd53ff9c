#pragma once

#include <string>

#include "core/app/SceneCtrl.h"

namespace quillon {

class Text;

/// The first scene of every launch: brings the services up behind a progress bar that takes a fixed time.
class Splash : public SceneCtrl {
 public:
  /// Start-up has made all its calls.
  inline static bool& isReady = PerRun(false);
  /// The home or the play scene has been entered.
  inline static bool& isClosed = PerRun(false);

  Ref<Node> screen;  ///< The full-screen rectangle of the canvas.
  Ref<Node> bar;     ///< Built at its full width, with its pivot on the left.
  Ref<Text> progressText;
  Ref<Node> screw_bar;

  /// Publishes the canvas's size as `ShareClass::screenSize`.
  void SetScreenSize();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  static void HoldNextScene();
  static Task PreRenderBoards();
  Task RunProgressBar();
  Task FillBar(std::string caption, float upTo, float step, double secondsPerStep);

  float barWidth_ = 0;
  float process_ = 0;
};

}  // namespace quillon
