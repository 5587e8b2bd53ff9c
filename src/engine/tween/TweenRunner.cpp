/*
 * Keeps the list of timelines, seeks each active one that no sequence has adopted once per pass,
 * and drops the finished and adopted ones afterwards.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/Engine.h"

namespace quillon {
namespace {

bool Drives(const Timeline& timeline, const Object* target) {
  return timeline.target == target && timeline.IsActive() && !timeline.adopted;
}

}  // namespace

std::shared_ptr<Timeline> TweenRunner::Add(const Object* target, double seconds) {
  return running_.emplace_back(std::make_shared<Timeline>(target, std::max(seconds, 0.0)));
}

void TweenRunner::Advance() {
  // Tweens made by a callback wait for the next pass.
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    // This refers to the timeline, not to its slot, so it holds even if a callback adds a tween
    // and the list reallocates.
    Timeline& timeline = *running_[i];
    if (timeline.adopted) continue;
    Engine::Guard([&] { timeline.Seek(static_cast<double>(++timeline.ticks) / kTicksPerSecond); });
  }
  // An adopted timeline lives on in its sequence's parts. Removal waits until here so that the
  // indices hold during the loop.
  std::erase_if(running_, [](const auto& timeline) { return timeline->adopted || !timeline->IsActive(); });
}

void TweenRunner::Kill(const Object* target, bool complete) {
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    if (Drives(*running_[i], target)) running_[i]->Kill(complete);
  }
}

bool TweenRunner::IsTweening(const Object* target) const {
  return std::any_of(running_.begin(), running_.end(), [=](const auto& timeline) { return Drives(*timeline, target); });
}

}  // namespace quillon
