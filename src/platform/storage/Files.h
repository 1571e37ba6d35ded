#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace spindrop {

// Files in the private data folder. Writes go through a temporary file and a
// rename, so a crash never leaves half a file.
struct Files {
  // The private data folder of the current engine (made if missing).
  static std::string PersistentDataPath();
  static std::string Combine(std::string_view a, std::string_view b);
  static bool Exists(const std::string& path);
  // The whole file, or nothing when it cannot be read or holds more than
  // `maxBytes` (what the caller's kind of file can fit, so that a huge or
  // endless file costs no memory). Says why in `whyNot` when given, else in
  // a log line.
  static std::optional<std::string> ReadAll(const std::string& path, std::size_t maxBytes,
                                            std::string* whyNot = nullptr);
  // Writes the whole file atomically; false (and a log line) on failure. A
  // file that already holds exactly these bytes is left as it is, unwritten
  // and unsynced.
  static bool WriteAll(const std::string& path, std::string_view contents);
  // Deletes the file; a missing file is no error.
  static bool Delete(const std::string& path);
  // Keeps an unreadable file beside itself with a ".bad" suffix, or ".bad2",
  // ".bad3"... beside earlier ones, which stay; its new name goes to `keptAs`
  // when given. False (and a log line) when it cannot be moved.
  static bool SetAsideBad(const std::string& path, std::string* keptAs = nullptr);
};

// Where the platform keeps private data when no folder is given (SDL's pref path).
std::string DefaultDataFolder();

}  // namespace spindrop
