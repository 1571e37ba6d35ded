/*
 * Saves 16-bit samples by writing a 44-byte header and then the data to a temporary name beside
 * the target, and renaming that file into place once it is complete. A failed write or rename
 * removes the partial file, so the final path is not left holding half a sound.
 */
#include "platform/audio/WavFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace spindrop {

namespace {

void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteWav(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate,
              int channels) {
  const std::string partial = path + ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    const auto blockAlign = static_cast<std::uint32_t>(channels * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file: 36 of the 44 header bytes remain, so
    // 100 mono samples give 236.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLittleEndian(out, 16, 4);  // the format chunk's size
    PutLittleEndian(out, 1, 2);   // integer PCM
    PutLittleEndian(out, static_cast<std::uint32_t>(channels), 2);
    PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate) * blockAlign, 4);
    PutLittleEndian(out, blockAlign, 2);
    PutLittleEndian(out, 16, 2);  // bits a sample
    out.write("data", 4);
    PutLittleEndian(out, dataBytes, 4);
    for (std::int16_t sample : samples) PutLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    out.flush();
    if (!out) {
      out.close();
      std::remove(partial.c_str());
      return false;
    }
  }
  // The inner scope has closed the stream by now, so the rename moves a finished file.
  std::error_code error;
  std::filesystem::rename(partial, path, error);
  if (error) std::remove(partial.c_str());
  return !error;
}

}  // namespace spindrop
