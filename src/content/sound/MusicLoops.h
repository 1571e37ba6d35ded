#pragma once

#include <vector>

#include "platform/audio/synth/StereoBuffer.h"

namespace spindrop::sound {

// A music loop of the game: whole 4/4 bars at a steady tempo, seamless when
// played round and round.
struct MusicLoop {
  const char* name;  // the clip name the game plays it by
  float bpm;
  int bars;
  StereoBuffer (*compose)(const MusicLoop& sheet);
};

// The menu (relaxed), play (upbeat) and boss (tense) loops.
const std::vector<MusicLoop>& MusicLoops();

}  // namespace spindrop::sound
