/*
 * Gives LocalClock a source for as long as this object lives: recorded readings, one sample a
 * frame, or the start time moved on by the engine's unscaled time. A real-time run with neither
 * recorder nor replay sets no source.
 */
#include "app/RunWallClock.h"

#include "app/Recording.h"
#include "app/RecordingWriter.h"
#include "platform/Engine.h"

namespace spindrop {

RunWallClock::RunWallClock(const Engine& engine, bool realTime, RecordingWriter* recorder,
                           const Recording* replay)
    : engine_(engine),
      realTime_(realTime),
      start_(LocalClock::Now()),
      recorder_(recorder),
      replay_(replay) {
  // A replay wins when a recorder is given too.
  if (replay_)
    LocalClock::SetSource([this] { return Recorded(); });
  else if (recorder_)
    LocalClock::SetSource([this] { return Sampled(); });
  else if (!realTime_)
    LocalClock::SetSource([this] { return Live(); });
}

RunWallClock::~RunWallClock() {
  // The source holds this object's address, so it must be taken away wherever the constructor set
  // one.
  if (replay_ || recorder_ || !realTime_) LocalClock::SetSource({});
}

DateTime RunWallClock::Live() const {
  return realTime_ ? LocalClock::FromSystemTime(std::chrono::system_clock::now())
                   : start_.AddSeconds(engine_.clock().unscaledTime);
}

// One reading a frame, whoever asks first: what the recording keeps is all
// the frame saw.
DateTime RunWallClock::Sampled() {
  const std::int64_t frame = engine_.clock().frameCount;
  // Starting from -1, frame 0 also gets its reading.
  if (frame != sampledFrame_) {
    sampledFrame_ = frame;
    sample_ = Live();
    recorder_->NoteWallClock(sample_.ticks);
  }
  return sample_;
}

DateTime RunWallClock::Recorded() {
  const std::int64_t frame = engine_.clock().frameCount;
  const bool known =
      frame <= replay_->frameCount() && replay_->frames[static_cast<std::size_t>(frame)].wallTicks;
  if (!known) {
    // Only the first stray frame is kept; the game sees the last known reading again.
    if (!strayFrame_) strayFrame_ = frame;
    return sample_;
  }
  sample_ = {*replay_->frames[static_cast<std::size_t>(frame)].wallTicks, DateTime::Kind::Local};
  return sample_;
}

}  // namespace spindrop
