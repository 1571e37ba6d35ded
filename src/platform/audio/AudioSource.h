#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace spindrop {

// A sound channel: holds a clip (by name, from the clip library), plays it
// once or looped; muting silences it without stopping it.
class AudioSource : public ComponentOf<AudioSource> {
 public:
  std::string clip;
  bool loop = false;
  bool playOnAwake = false;
  float volume = 1.0f;

  bool mute() const { return mute_; }
  void SetMute(bool mute);
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }

  void Play();
  void Pause();
  void UnPause();
  void Stop();
  // Plays a clip over whatever the channel is playing.
  void PlayOneShot(const std::string& clipName, float volumeScale = 1.0f);
  // The scale passed with the latest one-shot, for the backend to apply.
  float oneShotVolumeScale() const { return oneShotVolumeScale_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  bool mute_ = false;
  bool playing_ = false;
  bool paused_ = false;
  float oneShotVolumeScale_ = 1.0f;
};

}  // namespace spindrop
