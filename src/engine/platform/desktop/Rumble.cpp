/*
 * Holds one open joystick and a queue of vibration segments. Play replaces the queue and starts
 * it, and Step must then be called regularly, as it starts a segment only once the one before has
 * run its length.
 */
#include "engine/platform/desktop/Rumble.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace quillon {

// SDL announces the devices that are already attached like new ones.
Rumble::Rumble() { SDL_InitSubSystem(SDL_INIT_JOYSTICK); }

Rumble::~Rumble() {
  if (device_) SDL_JoystickClose(device_);
}

void Rumble::ChooseDevice() {
  // The search starts afresh from the first index, so the device in use may change even if it is
  // still attached.
  if (device_) SDL_JoystickClose(std::exchange(device_, nullptr));
  for (int index = 0; index < SDL_NumJoysticks() && !device_; ++index) {
    device_ = SDL_JoystickOpen(index);
    if (device_ && !SDL_JoystickHasRumble(device_)) SDL_JoystickClose(std::exchange(device_, nullptr));
  }
}

void Rumble::Play(const Vibration& segments) {
  waiting_.assign(segments.begin(), segments.end());
  nextSegmentAt_ = 0;
  Step();
}

void Rumble::Step() {
  const std::uint64_t now = SDL_GetTicks64();
  while (!waiting_.empty() && now >= nextSegmentAt_) {
    const VibrationSegment segment = waiting_.front();
    waiting_.pop_front();
    // To SDL a length of 0 means for ever.
    if (segment.milliseconds <= 0) continue;
    // 257 stretches 0..255 over SDL's 16 bits: 255 gives 65535.
    const auto strength = static_cast<Uint16>(std::clamp(segment.amplitude, 0, 255) * 257);
    if (device_) SDL_JoystickRumble(device_, strength, strength, segment.milliseconds);
    nextSegmentAt_ = now + segment.milliseconds;
  }
}

}  // namespace quillon
