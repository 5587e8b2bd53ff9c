#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Curve.h"

namespace quillon {

/// A keyframed animation; it lasts as long as its longest track.
struct AnimationClip {
  enum class Ending { Hold, Loop, Deactivate };

  /// One value of one node over time, in seconds.
  struct Track {
    enum Channel { kX, kY, kAngle, kScale, kScaleX, kScaleY, kAlpha };

    Ref<Node> node;
    /// Positions are anchored ones; the alpha is that of the node's canvas group.
    Channel channel;
    Curve curve;
  };

  std::string name;
  std::vector<Track> tracks;
  Ending ending = Ending::Hold;
};

/// Plays keyframed clips. The first clip is the default one.
class Animator : public Component {
 public:
  std::vector<AnimationClip> clips;
  /// Starts the default clip afresh whenever the node is shown.
  bool playOnEnable = true;

  /// From the start. Throws if there is no clip of that name.
  void Play(std::string_view name = {});
  void Stop() { playing_.Stop(); }
  bool IsPlaying() const { return playing_.IsRunning(); }

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  Task Run(AnimationClip clip);

  TaskHandle playing_;
};

}  // namespace quillon
