#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"

namespace quillon {

AudioSource::~AudioSource() {
  // The streamed source is the device's own, and goes when the device has already fallen silent.
  if (loop && !streamed_) Stop();
}

void AudioSource::Play() {
  if (!pausedClip_.empty() && pausedClip_ == clip) {
    device_.SetPaused(voice_, false);
    pausedClip_.clear();
    return;
  }
  Stop();
  if (!clip.empty()) voice_ = device_.Start(clip, {.loop = loop, .streamed = streamed_, .volume = volume});
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  device_.SetPaused(voice_, true);
  pausedClip_ = clip;
}

void AudioSource::Stop() {
  if (voice_ != 0) device_.Stop(voice_);
  voice_ = 0;
  pausedClip_.clear();
}

bool AudioSource::IsPlaying() const { return voice_ != 0 && pausedClip_.empty() && device_.IsAlive(voice_); }

void AudioSource::PlayOneShot(const std::string& oneShotClip) { device_.Start(oneShotClip, {.volume = volume}); }

}  // namespace quillon
