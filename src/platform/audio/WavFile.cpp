/*
 * Builds the whole file in memory, a 44-byte header and then the samples, and hands it over in a
 * single write.
 */
#include "platform/audio/WavFile.h"

#include "platform/storage/Files.h"

namespace spindrop {

namespace {

// Lowest byte first, whatever the host's order: 44100 (0xAC44) in 2 bytes goes out as 44 AC.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteWav(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate,
              int channels) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
  const auto blockAlign = static_cast<std::uint32_t>(channels * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out.append("RIFF");
  // Counts only what follows this field: the 44 header bytes less 8 for the tag and the size
  // itself, plus the samples.
  PutLittleEndian(out, 36 + dataBytes, 4);
  out.append("WAVEfmt ");
  PutLittleEndian(out, 16, 4);  // the format chunk's size
  PutLittleEndian(out, 1, 2);   // integer PCM
  PutLittleEndian(out, static_cast<std::uint32_t>(channels), 2);
  PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
  // Bytes a second: 44100 Hz in stereo gives 44100 * 4 = 176400.
  PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate) * blockAlign, 4);
  PutLittleEndian(out, blockAlign, 2);
  PutLittleEndian(out, 16, 2);  // bits a sample
  out.append("data");
  PutLittleEndian(out, dataBytes, 4);
  for (std::int16_t sample : samples) PutLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
  return Files::WriteAll(path, out);
}

}  // namespace spindrop
