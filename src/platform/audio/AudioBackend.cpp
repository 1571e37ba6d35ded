/*
 * Records sound events instead of playing them, keeping each source's name rather than a
 * reference, and gives actions readable names.
 */
#include "platform/audio/AudioBackend.h"

#include "platform/audio/AudioSource.h"

namespace spindrop {

void NullAudioBackend::Handle(AudioSource& source, Action action, const std::string& clip) {
  // Makes room before adding: event 4097 pushes out the first.
  if (events_.size() == kKeptEvents) events_.pop_front();
  events_.push_back({source.gameObject().name(), action, clip});
}

const char* AudioActionName(AudioBackend::Action action) {
  switch (action) {
    case AudioBackend::Action::Play:
      return "Play";
    case AudioBackend::Action::PlayOneShot:
      return "PlayOneShot";
    case AudioBackend::Action::Pause:
      return "Pause";
    case AudioBackend::Action::UnPause:
      return "UnPause";
    case AudioBackend::Action::Stop:
      return "Stop";
    case AudioBackend::Action::Mute:
      return "Mute";
    case AudioBackend::Action::Unmute:
      return "Unmute";
  }
  // Reached only by a value outside the enum.
  return "Unknown";
}

}  // namespace spindrop
