#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace spindrop {

class AudioSource;

// Where audio sources send their sound. The null backend keeps the recent
// events, so tests can assert on sounds.
class AudioBackend {
 public:
  enum class Action { Play, PlayOneShot, Pause, UnPause, Stop, Mute, Unmute };
  struct Event {
    std::string source;  // the source's object name
    Action action;
    std::string clip;
  };

  virtual ~AudioBackend() = default;
  virtual void Handle(AudioSource& source, Action action, const std::string& clip) = 0;
  virtual void Release(AudioSource& /*source*/) {}
  virtual void Update() {}
};

class NullAudioBackend : public AudioBackend {
 public:
  // A long headless run plays sounds for hours: only the latest are kept.
  static constexpr std::size_t kKeptEvents = 4096;

  void Handle(AudioSource& source, Action action, const std::string& clip) override;
  // The last kKeptEvents events, oldest first.
  const std::deque<Event>& events() const { return events_; }
  void Clear() { events_.clear(); }

 private:
  std::deque<Event> events_;
};

const char* AudioActionName(AudioBackend::Action action);

}  // namespace spindrop
