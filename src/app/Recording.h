#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/DataSnapshot.h"
#include "app/InputEvent.h"
#include "app/LaunchOptions.h"

namespace spindrop {

// What a run needs to be played again, as RecordingWriter writes it and
// RecordingReader reads it back.
struct Recording {
  // The run's own settings: what the command line chose for the game.
  struct Run {
    std::uint32_t seed = 1;
    SceneList sceneList = SceneList::Game;
    SceneOptions sceneOptions;
    std::optional<NetworkReachability> network;
    bool autoplay = false;
    bool desktopNotifications = false;

    static Run Of(const LaunchOptions& options);
    // The options of a run that plays this one again.
    void ApplyTo(LaunchOptions& options) const;
  };

  struct Frame {
    float deltaTime = 0.0f;  // the real step the frame was run with
    // What the wall clock read in this frame, if the game read it.
    std::optional<std::int64_t> wallTicks;
    // The person's input, taken in this order before the frame ran.
    std::vector<InputEvent> input;
  };

  Run run;
  DataSnapshot data;
  // Frame 0 is the scene's start before the first frame; it only holds a
  // wall-clock reading.
  std::vector<Frame> frames;
  // The closing line's check of the run's report; none when the run never
  // closed its recording (it was killed or crashed).
  std::optional<std::uint32_t> reportCheck;

  std::int64_t frameCount() const { return static_cast<std::int64_t>(frames.size()) - 1; }
  // The size in pixels of the window the run opened, if it had one.
  std::optional<std::pair<int, int>> OpeningWindowSize() const;
};

}  // namespace spindrop
