#pragma once

#include <array>
#include <map>
#include <memory>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace quillon {

class AssetFiles;

/// Sound through SDL2_mixer.
class MixerAudio final : public AudioDevice {
 public:
  /// Throws std::runtime_error when there is no audio device.
  explicit MixerAudio(const AssetFiles& files);
  ~MixerAudio() override;

  Voice Start(const std::string& clip, Playback playback) override;
  void Stop(Voice voice) override;
  void SetPaused(Voice voice, bool paused) override;
  bool IsAlive(Voice voice) const override;
  void SetSuspended(bool suspended) override;

 private:
  struct Track {
    Voice voice = 0;
    bool paused = false;
  };
  /// Tracks are the mixer's channels, followed by its one stream.
  static constexpr int kChannels = 32, kStream = kChannels, kNoTrack = -1;

  int StartChunk(const std::string& clip, Playback playback);
  int StartStream(const std::string& clip, Playback playback);
  int TrackOf(Voice voice) const;
  void ApplyPause(int track) const;

  const AssetFiles& files_;
  std::map<std::string, Mix_Chunk*> chunks_;
  _Mix_Music* stream_ = nullptr;
  std::array<Track, kChannels + 1> tracks_;
  Voice lastVoice_ = 0;
  bool suspended_ = false;
};

}  // namespace quillon
