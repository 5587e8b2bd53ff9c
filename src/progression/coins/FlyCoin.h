#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace quillon {

class Image;

/// One pooled coin. Each flight ends with the callback, a chime and the coin's return to the popup manager's pool.
class FlyCoin : public Component {
 public:
  Ref<Image> img;

  /// Scatters from the start, then speeds to the end.
  void FlyCalendar(Vec3 start, Vec3 endPoint, float scale, float delay, Action callback);
  /// Darts to near the end and fades away there.
  void FlyNormal(Vec3 start, Vec3 endPoint, float delay, Action callback);

 private:
  /// Starts a new sequence that moves the coin along a smooth path through the three points.
  void Depart(Vec3 start, Vec3 via, Vec3 end, double seconds, Ease ease, float delay);
  void Arrive(const Action& callback);

  Sequence sequence_;
};

}  // namespace quillon
