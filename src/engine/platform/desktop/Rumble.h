#pragma once

#include <deque>

#include "engine/platform/Platform.h"

struct _SDL_Joystick;

namespace quillon {

/// Plays vibrations on the first attached device that can rumble; without one it does nothing.
class Rumble {
 public:
  Rumble();
  ~Rumble();
  Rumble(const Rumble&) = delete;
  Rumble& operator=(const Rumble&) = delete;

  /// Call it when a device has come or gone.
  void ChooseDevice();
  void Play(const Vibration& segments);
  /// Starts the next segment when its time has come.
  void Step();

 private:
  _SDL_Joystick* device_ = nullptr;
  std::deque<VibrationSegment> waiting_;
  std::uint64_t nextSegmentAt_ = 0;
};

}  // namespace quillon
