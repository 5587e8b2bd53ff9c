#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"

namespace quillon {

class CanvasGroup;
class Node;
class Timeline;

enum class Loop { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

/// A handle to a running animation; dropping it leaves the animation running.
///
/// A tween begins at the next tween pass, takes its start value when its delay ends, and ends silently with its
/// target. Callbacks name their owner and are skipped once that is gone. The default ease is out-quad.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {}

  Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
  Tween& SetEase(const Curve& curve);
  Tween& SetDelay(double seconds);
  /// `count` legs in all, or `kForever`.
  Tween& SetLoops(int count, Loop loop = Loop::Restart);
  /// Jumps to the given value now, and animates from there to where the target stood.
  Tween& From();
  Tween& OnStart(const Object* owner, std::function<void()> callback);
  Tween& OnComplete(const Object* owner, std::function<void()> callback);
  /// After a `Kill`, not after a natural end.
  Tween& OnKill(const Object* owner, std::function<void()> callback);

  bool IsActive() const;
  /// Stops where it is, or with `complete` at its end, unless it has none.
  void Kill(bool complete = false);

 protected:
  friend class Sequence;
  std::shared_ptr<Timeline> timeline_;
};

/// Tweens, pauses and calls along one time line. A tween that is added to it runs only as a part of it.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const Object* target);

  Sequence& Append(const Tween& tween);
  /// Starts together with what was appended last.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(double seconds, const Tween& tween);
  Sequence& AppendInterval(double seconds);
  /// The callback's owner is the sequence's target.
  Sequence& AppendCallback(std::function<void()> callback);
};

/// How a rotation reaches its angles.
enum class RotateMode {
  Shortest,
  /// The full way round, from the present angles taken from 0 to 360.
  Beyond360,
  /// The angles are added, about the world's axes or the node's own.
  WorldAxisAdd,
  LocalAxisAdd,
};

namespace tween {

/// Shows an eased progress, which is 0 at the start and 1 at the end.
using Step = std::function<void(float)>;

/// The general form: `begin` runs when the delay ends, notes the start values and answers the step.
Tween Animate(const Object* target, double seconds, std::function<Step()> begin);
/// Animates nothing; it is there for its callbacks.
Tween Wait(const Object* target, double seconds);

/// Animates any value that can be blended. `get` and `set` run only while the target exists.
template <class Get, class Set, class Value>
Tween To(const Object* target, Get get, Set set, Value end, double seconds) {
  return Animate(target, seconds, [=]() -> Step {
    const Value start = get();
    return [=](float t) { set(t == 1 ? end : static_cast<Value>(start + (end - start) * t)); };
  });
}

/// Stops every tween of the target. A node's tweens are those of its transform and rectangle.
void Kill(const Object* target, bool complete = false);
inline void Kill(const Object& target, bool complete = false) { Kill(&target, complete); }
template <class T>
void Kill(const Ref<T>& target, bool complete = false) {
  Kill(target.Get(), complete);
}
bool IsTweening(const Object* target);

// A tween of an empty reference does nothing.

/// In the world.
Tween Move(const Ref<Node>& node, Vec3 to, double seconds);
Tween MoveX(const Ref<Node>& node, float to, double seconds);
Tween MoveY(const Ref<Node>& node, float to, double seconds);
Tween LocalMove(const Ref<Node>& node, Vec3 to, double seconds);
Tween LocalMoveX(const Ref<Node>& node, float to, double seconds);
Tween LocalMoveY(const Ref<Node>& node, float to, double seconds);
Tween Anchored(const Ref<Node>& node, Vec2 to, double seconds);
Tween AnchoredX(const Ref<Node>& node, float to, double seconds);
Tween AnchoredY(const Ref<Node>& node, float to, double seconds);
/// From where the node stands through the world points, in straight lines, at an even pace before easing.
Tween Path(const Ref<Node>& ref, std::vector<Vec3> points, double seconds);

Tween Scale(const Ref<Node>& node, Vec3 to, double seconds);
Tween Scale(const Ref<Node>& node, float to, double seconds);
Tween ScaleY(const Ref<Node>& node, float to, double seconds);
/// Quivers about the present scale, ever less, and ends on it.
Tween ShakeScale(const Ref<Node>& ref, float strength, int vibrations, double seconds);

/// In the world.
Tween Rotate(const Ref<Node>& node, Vec3 degrees, double seconds, RotateMode mode = RotateMode::Shortest);
Tween Rotate(const Ref<Node>& ref, Quat to, double seconds);
Tween LocalRotate(const Ref<Node>& node, Vec3 degrees, double seconds, RotateMode mode = RotateMode::Shortest);

Tween Fade(const Ref<CanvasGroup>& ref, float to, double seconds);

}  // namespace tween
}  // namespace quillon
