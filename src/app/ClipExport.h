#pragma once

#include <iosfwd>
#include <string>

namespace spindrop {

// Writes every clip of the game as DIR/name.wav, so the sounds can be measured
// and listened to outside the game. Returns the exit code: 0, or 1 with a line
// on `err` for each clip or folder that could not be written.
int ExportClips(const std::string& dir, std::ostream& out, std::ostream& err);

}  // namespace spindrop
