#pragma once

#include <string>

#include "engine/audio/AudioSource.h"

namespace quillon {

struct Playback {
  bool loop = false;
  bool streamed = false;  ///< Decoded as it plays; only one voice at a time can be.
  float volume = 1;
};

/// The mixer, which the game plays through AudioSource. It loads each clip once; a missing one plays nothing.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  /// The source for music. It belongs to the device, so it plays on across scenes.
  AudioSource& Music() { return music_; }

  /// Starts the clip at that asset path ("AudioClip/CommonClick"). Gives 0 when it cannot be played.
  virtual Voice Start(const std::string& clip, Playback playback) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void SetPaused(Voice voice, bool paused) = 0;
  /// Whether the voice has neither ended nor been stopped.
  virtual bool IsAlive(Voice voice) const = 0;
  /// Holds every sound while the game is in the background.
  virtual void SetSuspended(bool suspended) = 0;

 private:
  AudioSource music_{*this, true};
};

}  // namespace quillon
