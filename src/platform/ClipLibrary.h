#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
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

  // The clip's samples; empty for a name the library does not know, which is
  // logged the first time it is asked for. The reference stays valid for the
  // life of the library.
  const Pcm& Get(const std::string& name);
  static bool Knows(const std::string& name);
  // Every clip name, effects first, then the music loops.
  static std::vector<std::string> Names();
  // Makes every clip now, so that no first play waits for synthesis.
  void MakeAll();

 private:
  std::map<std::string, Pcm> made_;
  std::set<std::string> reportedUnknown_;
};

}  // namespace spindrop
