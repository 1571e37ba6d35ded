#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/synth/StereoBuffer.h"

namespace spindrop {

// How to make one named clip, and how loud it ends up: peak and RMS levels
// as shares of full scale.
struct ClipRecipe {
  std::string name;
  std::function<sound::StereoBuffer()> make;
  float peak;
  float loudness;
};

// Every clip a program plays, in the order they are made in the background.
// The program hands its catalogue to the audio backend.
using ClipCatalog = std::vector<ClipRecipe>;

}  // namespace spindrop
