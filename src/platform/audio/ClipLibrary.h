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

#include "platform/audio/ClipCatalog.h"

namespace spindrop {

// The clips of the program's catalogue, made in code: no audio files are
// shipped. Clips are looked up by name and synthesised on first use, then
// kept; the same name always gives the same samples.
class ClipLibrary {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;
  // Interleaved 16-bit stereo samples at kSampleRate.
  using Pcm = std::vector<std::int16_t>;

  explicit ClipLibrary(ClipCatalog catalog);
  ~ClipLibrary();
  ClipLibrary(const ClipLibrary&) = delete;
  ClipLibrary& operator=(const ClipLibrary&) = delete;

  // The clip's samples; empty for a name the library does not know, which is
  // logged the first time it is asked for. The reference stays valid for the
  // life of the library.
  const Pcm& Get(const std::string& name);
  bool Knows(const std::string& name) const;
  // Whether Get would return without waiting for the background worker.
  bool IsMade(const std::string& name);
  // Every clip name, in the catalogue's order.
  std::vector<std::string> Names() const;
  // Makes every clip now, so that no first play waits for synthesis.
  void MakeAll();
  // Makes every clip on a worker thread, in the catalogue's order, so that
  // start-up does not wait for the long ones; a Get of a clip not yet made waits for it.
  void MakeAllInBackground();

 private:
  const ClipRecipe* Find(const std::string& name) const;
  // The worker's clip, once it has made it; false when it never will.
  bool TakeFromWorker(const std::string& name);

  // Read by the worker too; never changed after construction.
  const ClipCatalog catalog_;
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
