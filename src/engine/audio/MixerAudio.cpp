/*
 * Plays clips through SDL_mixer: loaded chunks on its channels, and one streamed clip as its
 * music. Start gives each playing a new voice number and notes it in the slot of its track; Stop,
 * SetPaused and IsAlive find the track again by that number. Once a track is reused its slot holds
 * a newer number, so an old voice matches nothing and cannot disturb the sound that took its
 * place.
 */
#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <stdexcept>

#include "engine/platform/AssetFiles.h"
#include "engine/platform/Log.h"

namespace quillon {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;

// MIX_MAX_VOLUME is 128, so 0.5 gives 64.
int MixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

template <class Load>
auto LoadClip(const AssetFiles& files, const std::string& clip, Load load) {
  const auto file = files.TryFind(clip + ".ogg");
  auto* loaded = file ? load(file->c_str()) : nullptr;
  if (!loaded) Log::Warn("The clip {} cannot be played: {}", clip, file ? Mix_GetError() : "it is missing");
  return loaded;
}

}  // namespace

MixerAudio::MixerAudio(const AssetFiles& files) : files_(files) {
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) throw std::runtime_error(Mix_GetError());
  Mix_AllocateChannels(kChannels);
}

MixerAudio::~MixerAudio() {
  Mix_FreeMusic(stream_);
  // Chunks are freed while the mixer is still open, and so before Mix_CloseAudio.
  for (const auto& entry : chunks_) Mix_FreeChunk(entry.second);
  Mix_CloseAudio();
  Mix_Quit();
}

Voice MixerAudio::Start(const std::string& clip, Playback playback) {
  const int track = playback.streamed ? StartStream(clip, playback) : StartChunk(clip, playback);
  if (track == kNoTrack) return 0;
  tracks_[track] = {.voice = ++lastVoice_};
  // A sound started during a suspension must fall silent at once; the new slot itself is not
  // paused.
  ApplyPause(track);
  return lastVoice_;
}

int MixerAudio::StartChunk(const std::string& clip, Playback playback) {
  // A clip that failed to load stays in the map as null, so it is neither read nor warned about
  // again.
  const auto [entry, isNew] = chunks_.try_emplace(clip);
  if (isNew) entry->second = LoadClip(files_, clip, Mix_LoadWAV);
  // Gives -1 when every channel is busy; the new sound is then dropped and no other is cut off.
  const int channel = Mix_GroupAvailable(-1);
  if (!entry->second || channel < 0) return kNoTrack;
  // A channel keeps the volume of its last sound, so it is set for each start.
  Mix_Volume(channel, MixerVolume(playback.volume));
  return Mix_PlayChannel(channel, entry->second, playback.loop ? -1 : 0);
}

int MixerAudio::StartStream(const std::string& clip, Playback playback) {
  // Freeing the old music also halts it, so it ends even if the new clip fails to load.
  Mix_FreeMusic(stream_);
  stream_ = LoadClip(files_, clip, Mix_LoadMUS);
  Mix_VolumeMusic(MixerVolume(playback.volume));
  return stream_ && Mix_PlayMusic(stream_, playback.loop ? -1 : 0) == 0 ? kStream : kNoTrack;
}

void MixerAudio::Stop(Voice voice) {
  const int track = TrackOf(voice);
  if (track != kNoTrack) track == kStream ? Mix_HaltMusic() : Mix_HaltChannel(track);
}

void MixerAudio::SetPaused(Voice voice, bool paused) {
  const int track = TrackOf(voice);
  if (track == kNoTrack) return;
  tracks_[track].paused = paused;
  ApplyPause(track);
}

bool MixerAudio::IsAlive(Voice voice) const {
  const int track = TrackOf(voice);
  // SDL_mixer counts a paused track as playing, so a paused voice is still alive.
  return track != kNoTrack && (track == kStream ? Mix_PlayingMusic() : Mix_Playing(track)) != 0;
}

void MixerAudio::SetSuspended(bool suspended) {
  if (suspended == suspended_) return;
  suspended_ = suspended;
  for (int track = 0; track <= kStream; ++track) ApplyPause(track);
}

int MixerAudio::TrackOf(Voice voice) const {
  for (int track = 0; track <= kStream; ++track) {
    if (voice != 0 && tracks_[track].voice == voice) return track;
  }
  return kNoTrack;
}

void MixerAudio::ApplyPause(int track) const {
  // A voice that was paused by itself stays paused when the suspension ends, and one resumed
  // during it is heard only afterwards.
  const bool paused = suspended_ || tracks_[track].paused;
  if (track == kStream) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  } else {
    paused ? Mix_Pause(track) : Mix_Resume(track);
  }
}

}  // namespace quillon
