/*
 * Checks the player's setting before each sound or vibration, then sends it to one of three
 * sources held here, to the device's music source or to the vibration calls. A change of settings
 * arrives as an event that starts or pauses the music only; an effect already playing runs on,
 * because its setting is read just when it starts.
 */
#include "core/sound/SoundManager.h"

#include "core/Device.h"
#include "core/EventManager.h"
#include "core/GameData.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Platform.h"

namespace quillon {
namespace {

AudioDevice& Audio() { return device::Current().Audio(); }

void Play(AudioSource& source, Clip name, bool loop) {
  source.clip = SoundManager::ClipPath(name);
  source.loop = loop;
  source.Play();
}

}  // namespace

SoundManager::SoundManager() : audioSourceEffect_(Audio()), uiAudioSource_(Audio()), shotSource_(Audio()) {}

void SoundManager::OnCreate() { EventManager::StartListening("SettingChange", this, &SoundManager::OnSettingChange); }

void SoundManager::OnSettingChange() { GameData::Music() ? PlayBGM() : Audio().Music().Pause(); }

void SoundManager::PlayOneShot(Clip name) {
  if (GameData::Sound()) shotSource_.PlayOneShot(ClipPath(name));
}

void SoundManager::PlayUISoundEffect(UIAFX kind) {
  // Relies on the order of the UIAFX members: a kind added after subpage_click stays silent until
  // the range is widened.
  if (kind >= UIAFX::ui_click && kind <= UIAFX::subpage_click) PlayUIAudio("CommonClick");
}

void SoundManager::PlayUIAudio(Clip name) {
  if (GameData::Sound()) Play(uiAudioSource_, name, false);
}

void SoundManager::PlayAudioEffect(Clip name, bool loop) {
  if (GameData::Sound()) Play(audioSourceEffect_, name, loop);
}

void SoundManager::PlayBGM() {
  // Music that is already playing is left alone, so repeated calls do not start it over.
  if (GameData::Music() && !Audio().Music().IsPlaying()) Play(Audio().Music(), "BGM", true);
}

void SoundManager::CallVibration(int milliseconds) {
  if (GameData::Vibration()) device::Current().Vibrate(milliseconds);
}

void SoundManager::CallVibration_long(const std::vector<int>& pattern) {
  if (GameData::Vibration()) device::Current().VibratePattern(pattern);
}

void SoundManager::New_CallVibration(HapticKind kind) {
  constexpr int kAmplitude = 25;
  const int milliseconds = kind == HapticKind::ScrewImpact_In ? 72 : 80;
  // The first segment lasts 0 ms, so the vibration begins at once.
  if (GameData::Vibration()) device::Current().VibrateSegments({{0, 0}, {milliseconds, kAmplitude}});
}

}  // namespace quillon
