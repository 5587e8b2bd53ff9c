/*
 * Flies one pooled coin along a curved path and hands it back when it arrives. Both flights call
 * Depart first, which replaces the sequence, and then join their scaling and fading to it. Arrive
 * ends either flight.
 */
#include "progression/coins/FlyCoin.h"

#include "core/Device.h"
#include "core/ShareClass.h"
#include "core/popup/PopupManager.h"
#include "core/sound/SoundManager.h"
#include "core/util/GUIBezierPathTool.h"
#include "engine/render/GraphicTweens.h"

namespace quillon {
namespace {

// The height has its own upper limit, so FlyNormal can keep its overshoot above the target to half
// a unit.
Vec3 RandomOffset(float highest) {
  Random& random = device::Rng();
  return {random.Range(-1.0f, 1.0f), random.Range(-1.0f, highest), 0};
}

}  // namespace

void FlyCoin::FlyCalendar(Vec3 start, Vec3 endPoint, float scale, float delay, Action callback) {
  constexpr double kSeconds = 0.9;
  // Has to precede the joins below, which would otherwise extend the previous flight's sequence.
  Depart(start, start + RandomOffset(1), endPoint, kSeconds, Ease::InSine, delay);
  node().SetLocalScale(scale);
  img->color = kWhite;
  sequence_.Join(tween::Scale(node(), 1, kSeconds).SetEase(Ease::InQuad));
  sequence_.OnComplete(this, [this, callback] { Arrive(callback); });
}

void FlyCoin::FlyNormal(Vec3 start, Vec3 endPoint, float delay, Action callback) {
  constexpr double kSeconds = 1.5;
  Depart(start, endPoint + RandomOffset(0.5f), endPoint, kSeconds, Ease::OutQuart, delay);
  node().SetLocalScale(1);
  img->color = ShareClass::transparency;
  sequence_.Join(tween::Fade(img, 1, 0.4));
  sequence_.Join(tween::Scale(node(), 0.8f, kSeconds).SetEase(Ease::OutQuart));
  // The coin arrives when this fade ends, at 0.8 + 0.3 = 1.1 seconds, although the path takes 1.5.
  sequence_.Insert(0.8, tween::Fade(img, 0, 0.3).OnComplete(this, [this, callback] { Arrive(callback); }));
}

void FlyCoin::Depart(Vec3 start, Vec3 via, Vec3 end, double seconds, Ease ease, float delay) {
  constexpr int kSegmentsPerCurve = 5;
  // A reused coin may still have a sequence running, since FlyNormal returns it to the pool before
  // its path is finished.
  sequence_.Kill();
  node().SetPosition(start);
  const auto path = GUIBezierPathTool::bezierPathForPoints({start, via, end}, kSegmentsPerCurve);
  sequence_ = Sequence(this);
  sequence_.Append(tween::Path(node(), path, seconds).SetEase(ease)).SetDelay(delay);
}

void FlyCoin::Arrive(const Action& callback) {
  callback();
  PopupManager::Instance()->Clear(*this);
  SoundManager::Instance()->PlayOneShot("CoinCollect");
}

}  // namespace quillon
