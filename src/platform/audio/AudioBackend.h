#pragma once

#include <string>
#include <vector>

namespace spindrop {

class AudioSource;

// Where audio sources send their sound. The null backend records every event,
// so tests can assert on sounds.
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
  void Handle(AudioSource& source, Action action, const std::string& clip) override;
  const std::vector<Event>& events() const { return events_; }
  void Clear() { events_.clear(); }

 private:
  std::vector<Event> events_;
};

const char* AudioActionName(AudioBackend::Action action);

}  // namespace spindrop
