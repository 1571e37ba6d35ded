#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace spindrop {

// Writes interleaved 16-bit PCM as a RIFF/WAVE file, whole through a
// temporary file; false, with a log line, when it cannot be written.
bool WriteWav(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate,
              int channels);

}  // namespace spindrop
