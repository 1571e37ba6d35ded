#include "platform/storage/Files.h"

#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_stdinc.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/Engine.h"
#include "platform/common/Log.h"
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
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return Files::Combine(xdg, "spindrop");
  if (const char* home = std::getenv("HOME"); home && *home)
    return Files::Combine(home, ".local/share/spindrop");
  return "spindrop";
}

bool ReadFully(int fd, std::string& contents) {
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) return true;
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.append(buffer, static_cast<size_t>(got));
  }
}

}  // namespace

std::string DefaultDataFolder() {
  char* prefPath = SDL_GetPrefPath("Spindrop", "Spindrop");
  if (!prefPath) return FallbackDataFolder();
  std::string folder = WithoutTrailingSeparators(prefPath);
  SDL_free(prefPath);
  return folder;
}

std::string Files::PersistentDataPath() {
  const bool configured = Engine::HasCurrent() && !Engine::Current().settings().dataDir.empty();
  std::string folder = configured ? Engine::Current().settings().dataDir : DefaultDataFolder();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) Debug::LogError("Cannot create the data folder " + folder + ": " + error.message());
  return folder;
}

std::string Files::Combine(std::string_view a, std::string_view b) {
  if (a.empty()) return std::string(b);
  while (!b.empty() && b.front() == kSeparator) b.remove_prefix(1);
  std::string joined = WithoutTrailingSeparators(std::string(a));
  if (b.empty()) return joined;
  if (joined.back() != kSeparator) joined += kSeparator;
  return joined.append(b);
}

bool Files::Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> Files::ReadAll(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    LogErrno("read", path);
    return std::nullopt;
  }
  std::string contents;
  const bool read = ReadFully(fd, contents);
  if (!read) LogErrno("read", path);
  ::close(fd);
  if (!read) return std::nullopt;
  return contents;
}

bool Files::WriteAll(const std::string& path, std::string_view contents) {
  AtomicFile file(path);
  return file.Prepare(contents) && file.Commit();
}

bool Files::Delete(const std::string& path) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  LogErrno("delete", path);
  return false;
}

bool Files::SetAsideBad(const std::string& path) {
  const std::string badPath = path + ".bad";
  if (std::rename(path.c_str(), badPath.c_str()) == 0) return true;
  LogErrno("set aside " + path + " as", badPath);
  return false;
}

}  // namespace spindrop
