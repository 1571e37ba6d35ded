#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "app/Recording.h"

namespace spindrop {

// Writes a run's recording as it goes: the start (version, the run's
// settings, the player's data) and then one line a frame, each line handed
// to the system at once, so a run that crashes leaves every frame it
// finished. The closing line comes last, with the frame count and a check of
// the run's report.
class RecordingWriter {
 public:
  // Throws std::runtime_error naming the file when it cannot be made.
  RecordingWriter(const std::string& path, const Recording::Run& run, const DataSnapshot& data);

  // What the wall clock read in the frame being run.
  void NoteWallClock(std::int64_t ticks) { wallTicks_ = ticks; }
  // Input taken for the next frame.
  void NoteInput(const InputEvent& event);
  // Writes the frame just run, with what was noted for it.
  void EndFrame(std::int64_t frame, float deltaTime);
  void Close(std::int64_t frames, std::uint32_t reportCheck);

  // Empty while every line was written; else the line that says what failed.
  const std::string& failure() const { return failure_; }

 private:
  void WriteLine(std::string_view content);

  std::string path_;
  std::ofstream file_;
  std::string failure_;
  std::optional<std::int64_t> wallTicks_;
  std::int64_t lastWallTicks_ = 0;
  std::string input_;
};

}  // namespace spindrop
