#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace spindrop {

// Every sound of the game, made in code: the game ships no audio files. Clips
// are looked up by name ("hit_2", "music_menu") and synthesised on first use,
// then kept; the same name always gives the same samples.
class ClipLibrary {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;
  // Interleaved 16-bit stereo samples at kSampleRate.
  using Pcm = std::vector<std::int16_t>;

  ClipLibrary() = default;
  ~ClipLibrary();
  ClipLibrary(const ClipLibrary&) = delete;
  ClipLibrary& operator=(const ClipLibrary&) = delete;

  // The clip's samples; empty for a name the library does not know, which is
  // logged the first time it is asked for. The reference stays valid for the
  // life of the library.
  const Pcm& Get(const std::string& name);
  static bool Knows(const std::string& name);
  // Whether Get would return without waiting for the background worker.
  bool IsMade(const std::string& name);
  // Every clip name, effects first, then the music loops.
  static std::vector<std::string> Names();
  // Makes every clip now, so that no first play waits for synthesis.
  void MakeAll();
  // Makes every clip on a worker thread, effects first, so that start-up
  // does not wait for the music; a Get of a clip not yet made waits for it.
  void MakeAllInBackground();

 private:
  // The worker's clip, once it has made it; false when it never will.
  bool TakeFromWorker(const std::string& name);

  std::map<std::string, Pcm> made_;
  std::set<std::string> reportedUnknown_;

  // Shared with the worker, under mutex_.
  std::mutex mutex_;
  std::condition_variable madeByWorker_;
  std::map<std::string, Pcm> fromWorker_;
  bool workerDone_ = false;
  std::atomic<bool> stopWorker_{false};
  std::thread worker_;
};

}  // namespace spindrop
