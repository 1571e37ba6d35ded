// Recordings handed to --replay: any text is refused with a line number or
// read whole, never a crash; what is read keeps to its rules (frames from 0,
// files that stay inside the data folder).
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "app/RecordingReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using spindrop::RecordingReader;
  const auto read =
      RecordingReader::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (const auto* error = std::get_if<RecordingReader::Error>(&read)) {
    if (error->line < 1 || error->message.empty()) __builtin_trap();
    return 0;
  }
  const spindrop::Recording& recording = std::get<spindrop::Recording>(read);
  if (recording.frameCount() < 0) __builtin_trap();
  for (const auto& file : recording.data.files)
    if (!spindrop::DataSnapshot::IsGameFile(file.name)) __builtin_trap();
  return 0;
}
