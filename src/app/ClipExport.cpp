/*
 * Writes the game's clips as WAV files into one folder, which is made first if need be. A folder
 * that cannot be used ends the export at once, while a clip that fails is reported and the rest
 * still follow.
 */
#include "app/ClipExport.h"

#include <filesystem>
#include <ostream>
#include <system_error>

#include "content/sound/GameClips.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/WavFile.h"

namespace spindrop {

int ExportClips(const std::string& dir, std::ostream& out, std::ostream& err) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  // The second test catches a path that exists but is no folder, even if creating it raised no
  // error.
  if (error || !std::filesystem::is_directory(dir, error)) {
    err << "spindrop: cannot write clips to " << dir << ": "
        << (error ? error.message() : "not a folder") << "\n";
    return 1;
  }
  ClipLibrary clips(GameClips());
  int written = 0, failed = 0;
  for (const std::string& name : clips.Names()) {
    const std::string path = (std::filesystem::path(dir) / (name + ".wav")).string();
    if (WriteWav(path, clips.Get(name), ClipLibrary::kSampleRate, ClipLibrary::kChannels)) {
      ++written;
    } else {
      ++failed;
      err << "spindrop: cannot write " << path << "\n";
    }
  }
  out << "spindrop: " << written << " clips written to " << dir << "\n";
  return failed ? 1 : 0;
}

}  // namespace spindrop
