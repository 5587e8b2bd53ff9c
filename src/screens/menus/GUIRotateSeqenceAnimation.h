#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace quillon {

/// One turn of a rotation sequence.
struct GUIRotate {
  /// In degrees.
  Vec3 rotateValue{0};
  double duration = 0;
  RotateMode rotateMode = RotateMode::Shortest;
  /// Whether `ease` shapes the turn, or else `curve`.
  bool useEase = true;
  Ease ease = Ease::OutQuad;
  Curve curve{};
};

/// Turns its node through a list of rotations for as long as it is enabled.
class GUIRotateSeqenceAnimation : public Component {
 public:
  std::vector<GUIRotate> allSequence;
  bool PlayOnStart = true;
  bool PlayOnEnable = false;
  /// Seconds before it plays by itself.
  double delay = 0;

  bool isLoop = false;
  /// The pause that ends each loop.
  double interval = 0;
  int loops = kForever;
  Loop loopType = Loop::Restart;

  /// `completeSequence` follows the end of the last loop.
  bool finishToCompleteRotate = false;
  GUIRotate completeSequence;
  /// Disabling it puts the node upright.
  bool startFromZero = false;

  void Play();
  /// Jumps to the end of a running sequence and then calls `action`.
  void Stop(std::function<void()> action);

 private:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;

  Task PlayAfterDelay();
  Tween Turn(const GUIRotate& step);

  TaskHandle waiting_;
  Sequence sequence_;
};

}  // namespace quillon
