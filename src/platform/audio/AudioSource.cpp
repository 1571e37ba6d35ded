/*
 * Keeps a channel's playing, paused and mute state and forwards each request to the engine's
 * current audio backend. State is updated before the call, so a backend that reads the source back
 * sees the new values.
 */
#include "platform/audio/AudioSource.h"

#include "platform/Engine.h"
#include "platform/audio/AudioBackend.h"

namespace spindrop {

namespace {
AudioBackend& Backend() { return Engine::Current().audio(); }
}  // namespace

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  Backend().Handle(*this, mute ? AudioBackend::Action::Mute : AudioBackend::Action::Unmute, clip);
}

void AudioSource::Play() {
  playing_ = true;
  paused_ = false;
  Backend().Handle(*this, AudioBackend::Action::Play, clip);
}

// Only a playing channel can be paused; its clip and position are kept.
void AudioSource::Pause() {
  paused_ = playing_;
  Backend().Handle(*this, AudioBackend::Action::Pause, clip);
}

void AudioSource::UnPause() {
  paused_ = false;
  Backend().Handle(*this, AudioBackend::Action::UnPause, clip);
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  Backend().Handle(*this, AudioBackend::Action::Stop, clip);
}

void AudioSource::PlayOneShot(const std::string& clipName, float volumeScale) {
  // Handle has no parameter for the scale, so the backend reads it from the source.
  oneShotVolumeScale_ = volumeScale;
  Backend().Handle(*this, AudioBackend::Action::PlayOneShot, clipName);
}

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

// A backend may hold pointers to its sources, so it must let go of this one now.
void AudioSource::OnDestroy() { Backend().Release(*this); }

}  // namespace spindrop
