#pragma once

#include <cstdint>
#include <optional>

#include "platform/time/LocalClock.h"

namespace spindrop {

class Engine;
class RecordingWriter;
struct Recording;

// The wall clock the game's timers read during one run. A run that steps
// simulated time sees a clock that follows it from the moment the run began,
// so a seed gives the same run every time and waiting out a timer takes
// simulated seconds; a windowed run sees the real one. A recorded run reads
// its clock once a frame and writes that reading down; a replay shows the
// game the recorded readings instead.
class RunWallClock {
 public:
  RunWallClock(const Engine& engine, bool realTime, RecordingWriter* recorder,
               const Recording* replay);
  ~RunWallClock();
  RunWallClock(const RunWallClock&) = delete;
  RunWallClock& operator=(const RunWallClock&) = delete;

  // The first frame of a replay in which the game read the clock where the
  // recorded run had not: from there the replay no longer follows it.
  std::optional<std::int64_t> strayFrame() const { return strayFrame_; }

 private:
  DateTime Live() const;
  DateTime Recorded();
  DateTime Sampled();

  const Engine& engine_;
  bool realTime_;
  DateTime start_;
  RecordingWriter* recorder_;
  const Recording* replay_;
  std::int64_t sampledFrame_ = -1;
  DateTime sample_;
  std::optional<std::int64_t> strayFrame_;
};

}  // namespace spindrop
