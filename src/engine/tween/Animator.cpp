/*
 * Plays a clip as a task that, once a frame, evaluates the curve of each track and writes the
 * value to the track's node. Starting a clip stops the one before it. Time is the tick count times
 * the tick length, so rounding errors do not add up over a long loop.
 */
#include "engine/tween/Animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Canvas.h"
#include "engine/scene/Node.h"

namespace quillon {
namespace {

void Apply(const AnimationClip::Track& track, float time) {
  // A track whose node is gone is skipped while the others play on.
  if (!track.node) return;
  using Track = AnimationClip::Track;
  Node& node = *track.node;
  const float value = track.curve.Evaluate(time);
  const Vec3 scale = node.LocalScale();
  switch (track.channel) {
    // clang-format off
    case Track::kX:      node.At(value, node.AnchoredPosition().y); break;
    case Track::kY:      node.At(node.AnchoredPosition().x, value); break;
    case Track::kAngle:  node.Turned(value); break;
    case Track::kScale:  node.Scaled(value); break;
    case Track::kScaleX: node.SetLocalScale({value, scale.y, scale.z}); break;
    case Track::kScaleY: node.SetLocalScale({scale.x, value, scale.z}); break;
    case Track::kAlpha:  node.GetOrAdd<CanvasGroup>().alpha = value; break;
      // clang-format on
  }
}

}  // namespace

void Animator::OnEnable() {
  if (playOnEnable && !clips.empty()) Play();
}

void Animator::Play(std::string_view name) {
  const auto clip =
      std::find_if(clips.begin(), clips.end(), [=](const auto& c) { return name.empty() || c.name == name; });
  if (clip == clips.end()) throw std::runtime_error("missing animation clip \"" + std::string(name) + "\"");
  Stop();
  playing_ = Start(Run(*clip));
}

// Takes the clip by value, so the coroutine plays its own copy even if the list of clips changes
// meanwhile.
Task Animator::Run(AnimationClip clip) {
  // At least 1, as the loop below takes a remainder by it.
  int length = 1;
  for (const auto& track : clip.tracks) length = std::max(length, TicksFor(track.curve.Duration()));

  const bool loops = clip.ending == AnimationClip::Ending::Loop;
  // With a length of 6, a looping clip plays ticks 0 to 5 and returns to 0 until it is stopped;
  // the others play 0 to 6 once.
  for (int tick = 0; tick <= length; tick = loops ? (tick + 1) % length : tick + 1) {
    for (const auto& track : clip.tracks) Apply(track, static_cast<float>(tick) * kTickSeconds);
    co_await NextFrame();
  }
  // Reached one frame after the last values were applied, so these have had their frame.
  if (clip.ending == AnimationClip::Ending::Deactivate) node().SetActive(false);
}

}  // namespace quillon
