#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/ClipLibrary.h"

struct Mix_Chunk;

namespace spindrop {

// Sound through SDL_mixer. Every audio source gets a mixer channel of its own
// on its first play and keeps it until it is destroyed; one-shots play on
// spare channels so they overlap whatever their source is playing. Clips come
// from the clip library.
class SdlAudioBackend : public AudioBackend {
 public:
  static constexpr int kMaxVolume = 128;  // SDL_mixer's full channel volume
  // Fades that keep starts and stops free of clicks: loops fade in and out
  // over this many milliseconds, other clips fade out over the shorter one.
  static constexpr int kLoopFadeMs = 20;
  static constexpr int kCutFadeMs = 5;

  // Loads SDL_mixer and opens the sound device; nullptr, with one line, when
  // either cannot be had.
  static std::unique_ptr<SdlAudioBackend> Open(ClipCatalog clips);
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  void Handle(AudioSource& source, Action action, const std::string& clip) override;
  void Release(AudioSource& source) override;
  // Starts the plays that were waiting for their clip to be made.
  void Update() override;

  // The mixer channel the source plays on; -1 before its first play.
  int ChannelOf(const AudioSource& source) const;
  // Synthesises every clip now, so that no first play waits for it.
  void Preload();
  // Synthesises every clip on a worker thread, so that start-up does not wait
  // for the music; a play of a clip not yet made waits for it.
  void PrepareClips();

 private:
  struct OneShot {
    int channel;
    const AudioSource* owner;  // null once the channel is done with
    int volume;
  };

  explicit SdlAudioBackend(ClipCatalog clips) : clips_(std::move(clips)) {}

  void Play(AudioSource& source, const std::string& clip);
  void PlayOneShot(AudioSource& source, const std::string& clip);
  void SetMuted(const AudioSource& source, bool muted);
  static int FadeMs(const AudioSource& source);
  static void FadeAway(int channel, int ms);
  int ChannelFor(const AudioSource& source);
  OneShot* SpareOneShot();
  int NewChannel();
  Mix_Chunk* Chunk(const std::string& clip);

  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };

  // The library owns the samples the chunks point into, so it goes last.
  ClipLibrary clips_;
  // Plays asked for before their clip was made, by source.
  std::map<AudioSource*, std::string> waiting_;
  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
  std::unordered_map<const AudioSource*, int> channels_;
  std::vector<int> freeChannels_;
  std::vector<OneShot> oneShots_;
};

// The audio backend for a run: SDL's when there is a sound device and the run
// is not headless, otherwise the null backend.
std::unique_ptr<AudioBackend> CreateAudioBackend(bool headless, ClipCatalog clips);

}  // namespace spindrop
