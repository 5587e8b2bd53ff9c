#pragma once

#include <algorithm>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/platform/AppendBounded.h"

namespace quillon {

/// Makes no sound, but notes what was played. Loops last until they are stopped; other clips end at once.
class SilentAudio final : public AudioDevice {
 public:
  Voice Start(const std::string& clip, Playback playback) override {
    AppendBounded(played_, clip);
    ++lastVoice_;
    if (playback.loop) loops_.push_back(lastVoice_);
    return lastVoice_;
  }
  void Stop(Voice voice) override { std::erase(loops_, voice); }
  void SetPaused(Voice, bool) override {}
  void SetSuspended(bool) override {}
  bool IsAlive(Voice voice) const override { return std::find(loops_.begin(), loops_.end(), voice) != loops_.end(); }

  /// The asset paths of the latest clips started, oldest first.
  const std::vector<std::string>& Played() const { return played_; }
  void ClearPlayed() { played_.clear(); }

 private:
  std::vector<std::string> played_;
  std::vector<Voice> loops_;
  Voice lastVoice_ = 0;
};

}  // namespace quillon
