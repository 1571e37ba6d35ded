#pragma once

#include "app/LaunchOptions.h"

namespace spindrop {

// A quiet headless run the bot plays from seed 1, its preferences in memory:
// the same game on every run of a benchmark.
inline LaunchOptions SeededAutoplay() {
  LaunchOptions options;
  options.headless = true;
  options.autoplay = true;
  options.seed = 1;
  options.memoryPrefs = true;
  options.quiet = true;
  return options;
}

}  // namespace spindrop
