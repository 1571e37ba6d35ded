#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/synth/StereoBuffer.h"

namespace spindrop {

// How to make one named clip, and how loud it ends up: its peak ceiling as a
// share of full scale, its momentary loudness in LUFS.
struct ClipRecipe {
  std::string name;
  std::function<sound::StereoBuffer()> make;
  float peak;
  float loudnessLufs;
};

// Every clip a program plays, in the order they are made in the background.
// The program hands its catalogue to the audio backend.
using ClipCatalog = std::vector<ClipRecipe>;

}  // namespace spindrop
