// The preference store opened on a damaged or foreign file: it opens and
// serves reads and writes, or fails with a message; it never crashes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/common/Log.h"
#include "platform/storage/SqlitePrefStore.h"

namespace {

const std::string& Folder() {
  // Runs once per process, on the first call. The process id in the name keeps fuzzers running
  // side by side out of each other's files.
  static const std::string folder = [] {
    spindrop::InitLogging("", /*quiet=*/true);
    const auto path = std::filesystem::temp_directory_path() /
                      ("spindrop-fuzz-prefs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path.string();
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = Folder() + "/prefs.db";
  // SQLite would read a -wal file left by the previous input together with the new database, and
  // the result would no longer depend on this input alone. Removing a file that is absent is no
  // error.
  for (const char* suffix : {"", "-wal", "-shm", ".bad", ".bad-wal"})
    std::filesystem::remove(path + suffix);
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the store opens the file.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data),
                                              static_cast<std::streamsize>(size));
  try {
    spindrop::SqlitePrefStore store(path);
    store.GetInt("TotalStars");
    store.GetString("SoundState");
    store.All();
    store.SetInt("TotalStars", 7);
    store.SetString("SoundState", "ON");
    store.DeleteKey("TotalKeys");
    // The value must read back only if the store reports no failed write.
    if (store.writeFailure().empty() && store.GetInt("TotalStars") != 7) __builtin_trap();
  } catch (const std::runtime_error&) {
  }
  return 0;
}
