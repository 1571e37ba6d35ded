// Recordings handed to --replay: any text is refused with a line number or
// read whole, never a crash; what is read keeps to its rules (frames from 0,
// files that stay inside the data folder). Half the inputs get a good check
// on every line, so the fuzzer reaches the readers behind the checks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "app/RecordingFormat.h"
#include "app/RecordingReader.h"

namespace {

// Every line of the text with its check added.
std::string WithChecks(std::string_view text) {
  std::string checked;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    checked += spindrop::RecordingFormat::Checked(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return checked;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using spindrop::RecordingReader;
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string text = data[0] & 1 ? WithChecks(input) : std::string(input);
  const auto read = RecordingReader::Parse(text);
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
