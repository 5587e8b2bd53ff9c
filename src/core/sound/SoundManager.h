#pragma once

#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "core/sound/Clip.h"
#include "engine/audio/AudioSource.h"

namespace quillon {

/// The kinds of click sound.
enum class UIAFX { ui_click, item_click, close_click, play_click, subpage_click };

enum class HapticKind { ScrewImpact_In, ScrewImpact_Out };

/// A scene's sounds and vibration, as far as the player's settings allow them. A clip is named without its folder, and
/// a missing one plays nothing. The music belongs to the device and plays on across scenes.
class SoundManager : public SceneSingleton<SoundManager> {
 public:
  SoundManager();

  /// The clip's asset path.
  static std::string ClipPath(Clip name) { return "AudioClip/" + std::string(name.Name()); }

  /// Plays an effect over whatever else is playing.
  void PlayOneShot(Clip name);
  void PlayUISoundEffect(UIAFX kind);
  /// Plays a click, cutting off the last one.
  void PlayUIAudio(Clip name);
  void PlayAudioEffect(Clip name, bool loop);
  void StopAudioEffect() { audioSourceEffect_.Stop(); }
  /// Starts the music, unless it is playing.
  void PlayBGM();

  void CallVibration(int milliseconds);
  /// Alternating waits and vibrations in milliseconds, starting with a wait.
  void CallVibration_long(const std::vector<int>& pattern);
  void CallVibration_Long_ByCancel(const std::vector<int>& pattern) { CallVibration_long(pattern); }
  void New_CallVibration(HapticKind kind);

 private:
  void OnCreate() override;
  void OnSettingChange();

  AudioSource audioSourceEffect_;
  AudioSource uiAudioSource_;
  AudioSource shotSource_;
};

}  // namespace quillon
