#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "app/Recording.h"

namespace spindrop {

// Reads a recording whole before anything of it is played: a recording from
// another version, or one with a line that is cut short, fails its check, or
// says something out of place, is refused with the first bad line's number.
// A recording without its closing line is a run that never ended (killed,
// crashed): its frames are all there, and it plays up to its last one.
class RecordingReader {
 public:
  struct Error {
    std::int64_t line = 0;
    std::string message;
  };
  using Result = std::variant<Recording, Error>;

  static Result Read(const std::string& path);
  static Result Parse(std::string_view text);
};

}  // namespace spindrop
