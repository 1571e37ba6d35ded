#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace spindrop {

// Writes interleaved 16-bit PCM as a RIFF/WAVE file. Returns false (and
// leaves no half-written file) when the file cannot be written.
bool WriteWav(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate,
              int channels);

}  // namespace spindrop
