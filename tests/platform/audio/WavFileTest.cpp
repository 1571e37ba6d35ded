/*
 * Writes four samples as a stereo WAV in the temporary folder and checks the bytes read back, then
 * checks that writing into a missing folder fails without creating that folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/audio/WavFile.h"

namespace spindrop {
namespace {

TEST(WavFileTest, WritesAPcmFileOthersCanRead) {
  const auto path = std::filesystem::temp_directory_path() / "spindrop_wav_test.wav";
  ASSERT_TRUE(WriteWav(path.string(), {1, -2, 300, -32768}, 44100, 2));
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  // Four 16-bit samples take 8 bytes after a 44-byte header. This has to be an ASSERT, because the
  // indexes below would run past the end of a shorter file.
  ASSERT_EQ(bytes.size(), 44u + 8u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(bytes[22], 2) << "channels";
  EXPECT_EQ(bytes[24] | bytes[25] << 8 | bytes[26] << 16, 44100);
  EXPECT_EQ(bytes[40], 8) << "data bytes";
  // The third sample starts at 44 + 2 * 2 = 48, and 300 is 0x012C.
  EXPECT_EQ(bytes[48], 0x2C) << "300, low byte first";
  EXPECT_EQ(bytes[49], 0x01);
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp-" + std::to_string(::getpid())));
  std::filesystem::remove(path);
}

TEST(WavFileTest, AFolderThatIsNotThereFailsAndLeavesNothing) {
  const auto path = std::filesystem::temp_directory_path() / "spindrop_no_such_folder" / "a.wav";
  EXPECT_FALSE(WriteWav(path.string(), {1, 2}, 44100, 2));
  EXPECT_FALSE(std::filesystem::exists(path.parent_path()));
}

}  // namespace
}  // namespace spindrop
