/*
 * Reads, writes, deletes and renames whole files by path, and picks the folder for private data:
 * the engine's configured one, else SDL's, else one taken from the environment. A read is bounded
 * by the caller's limit. WriteAll first uses such a read to find out whether the file already
 * matches, and only then hands the contents to AtomicFile. Nothing is remembered between calls, so
 * each one looks at the disk afresh.
 */
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/Engine.h"
#include "platform/common/Log.h"
#include "platform/common/SdlFunctions.h"
#include "platform/storage/AtomicFile.h"

namespace spindrop {

namespace {

constexpr char kSeparator = '/';

void LogErrno(std::string_view action, const std::string& path) {
  Debug::LogError("Cannot " + std::string(action) + " " + path + ": " + std::strerror(errno));
}

std::string WithoutTrailingSeparators(std::string path) {
  while (path.size() > 1 && path.back() == kSeparator) path.pop_back();
  return path;
}

// The XDG location SDL would pick, for when SDL cannot say.
std::string FallbackDataFolder() {
  // A variable that is set but empty counts as unset, and the next choice is tried.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return Files::Combine(xdg, "spindrop");
  if (const char* home = std::getenv("HOME"); home && *home)
    return Files::Combine(home, ".local/share/spindrop");
  return "spindrop";
}

// Reads to the end, or one byte past `maxBytes` at most; false with errno set
// when a read fails.
bool ReadUpTo(int fd, std::size_t maxBytes, std::string& contents) {
  char buffer[1 << 16];
  while (contents.size() <= maxBytes) {
    // Asks for up to one byte past the limit, so that the caller can tell a file that just fits
    // from one that is too large. With a limit of 10 and 8 bytes held, it asks for 3.
    const std::size_t wanted = std::min(sizeof buffer, maxBytes + 1 - contents.size());
    const ssize_t got = ::read(fd, buffer, wanted);
    if (got == 0) return true;
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.append(buffer, static_cast<size_t>(got));
  }
  return true;
}

std::string TooLarge(std::size_t maxBytes) {
  return "it holds more than " + std::to_string(maxBytes) + " bytes";
}

// The reason a read failed, for the caller or the log.
std::optional<std::string> Refuse(const std::string& path, std::string reason,
                                  std::string* whyNot) {
  if (whyNot)
    *whyNot = std::move(reason);
  else
    Debug::LogError("Cannot read " + path + ": " + reason);
  return std::nullopt;
}

// Whether the file is there with exactly these bytes; only a file of their
// size is read to see.
bool HoldsAlready(const std::string& path, std::string_view contents) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
      static_cast<std::uintmax_t>(status.st_size) != contents.size())
    return false;
  // Taking the reason here keeps a failed read out of the log; the file then counts as different
  // and the write goes ahead.
  std::string unreadable;
  const std::optional<std::string> held = Files::ReadAll(path, contents.size(), &unreadable);
  return held && *held == contents;
}

}  // namespace

std::string DefaultDataFolder() {
  const SdlFunctions* sdl = FindSdl();
  char* prefPath = sdl ? sdl->GetPrefPath("Spindrop", "Spindrop") : nullptr;
  if (!prefPath) return FallbackDataFolder();
  std::string folder = WithoutTrailingSeparators(prefPath);
  // SDL allocated the string, so SDL's own free must release it, after the copy above is made.
  sdl->free(prefPath);
  return folder;
}

std::string Files::PersistentDataPath() {
  const bool configured = Engine::HasCurrent() && !Engine::Current().settings().dataDir.empty();
  std::string folder = configured ? Engine::Current().settings().dataDir : DefaultDataFolder();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The path is returned even when the folder could not be made, so callers cannot take it as
  // proof that the folder exists.
  if (error) Debug::LogError("Cannot create the data folder " + folder + ": " + error.message());
  return folder;
}

std::string Files::Combine(std::string_view a, std::string_view b) {
  // With nothing to join to, the second part comes back unchanged, leading separators included.
  if (a.empty()) return std::string(b);
  while (!b.empty() && b.front() == kSeparator) b.remove_prefix(1);
  std::string joined = WithoutTrailingSeparators(std::string(a));
  if (b.empty()) return joined;
  // Exactly one separator joins the parts: "/data/" and "/a.txt" give "/data/a.txt". The root "/"
  // keeps its own, so none is added to it.
  if (joined.back() != kSeparator) joined += kSeparator;
  return joined.append(b);
}

bool Files::Exists(const std::string& path) {
  std::error_code error;
  // A folder, or a path that cannot be examined, also gives false.
  return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> Files::ReadAll(const std::string& path, std::size_t maxBytes,
                                          std::string* whyNot) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Refuse(path, std::strerror(errno), whyNot);
  struct stat status {};
  // Refuses a large regular file before reading any of it. Pipes, devices and files that grow
  // meanwhile get past this and are caught by the size check after the read.
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
      static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
    ::close(fd);
    return Refuse(path, TooLarge(maxBytes), whyNot);
  }
  std::string contents;
  const bool read = ReadUpTo(fd, maxBytes, contents);
  // Saved at once, because close may change errno before the message is made.
  const int readError = errno;
  ::close(fd);
  if (!read) return Refuse(path, std::strerror(readError), whyNot);
  if (contents.size() > maxBytes) return Refuse(path, TooLarge(maxBytes), whyNot);
  return contents;
}

bool Files::WriteAll(const std::string& path, std::string_view contents) {
  if (HoldsAlready(path, contents)) return true;
  AtomicFile file(path);
  // If either step fails, the destructor of file clears up the temporary file.
  return file.Prepare(contents) && file.Commit();
}

bool Files::Delete(const std::string& path) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  LogErrno("delete", path);
  return false;
}

bool Files::SetAsideBad(const std::string& path, std::string* keptAs) {
  // An earlier file set aside keeps its name.
  std::string badPath = path + ".bad";
  std::error_code error;
  // Finds the first free name, since rename would replace an existing file: with ".bad" and
  // ".bad2" present, it settles on ".bad3".
  for (int n = 2; std::filesystem::exists(badPath, error); ++n)
    badPath = path + ".bad" + std::to_string(n);
  if (std::rename(path.c_str(), badPath.c_str()) != 0) {
    LogErrno("set aside " + path + " as", badPath);
    return false;
  }
  // Set only once the rename has worked, so after a failure the caller's string is untouched.
  if (keptAs) *keptAs = std::move(badPath);
  return true;
}

}  // namespace spindrop
