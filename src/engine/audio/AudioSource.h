#pragma once

#include <cstdint>
#include <string>

namespace quillon {

class AudioDevice;

/// One playing of a clip; 0 is none.
using Voice = std::uint64_t;

/// Plays one clip at a time, and any number of one-shots over it. A loop ends with its source; other sounds ring out.
class AudioSource {
 public:
  explicit AudioSource(AudioDevice& device, bool streamed = false) : device_(device), streamed_(streamed) {}
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;
  ~AudioSource();

  std::string clip;  ///< An asset path without extension: "AudioClip/CommonClick".
  bool loop = false;
  float volume = 1;

  /// Goes on where it was paused; otherwise plays `clip` from its start, cutting off what was playing.
  void Play();
  void Pause();
  void Stop();
  bool IsPlaying() const;
  void PlayOneShot(const std::string& oneShotClip);

 private:
  AudioDevice& device_;
  bool streamed_;
  Voice voice_ = 0;
  std::string pausedClip_;
};

}  // namespace quillon
