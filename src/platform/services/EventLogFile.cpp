/*
 * Turns service events into JSON lines and appends them to a file in the engine's data folder.
 * Append builds the whole line in memory, has OpenAt check that the open descriptor still belongs
 * to the file at that path, and then hands the line to WriteWhole. The timestamp is worked out
 * from clock ticks by integer arithmetic alone, with no time zone conversion on the way.
 */
#include "platform/services/EventLogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/Engine.h"
#include "platform/common/Log.h"
#include "platform/storage/Files.h"
#include "platform/time/LocalClock.h"

namespace spindrop {

namespace {

// Days since 1970-01-01 to a civil date (proleptic Gregorian), after
// H. Hinnant's civil_from_days.
void CivilFromDays(long long z, int& year, unsigned& month, unsigned& day) {
  // Moves day 0 to 0000-03-01, so that a leap day comes last in the counted year. For 1970-01-01 z
  // becomes 719468, giving era 4, doe 135080, yoe 369, doy 306 and mp 10, hence month 1, day 1.
  z += 719468;
  // Division truncates toward zero, so a negative z is lowered first; doe then stays within 0 to
  // 146096.
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = doy - (153 * mp + 2) / 5 + 1;
  month = mp < 10 ? mp + 3 : mp - 9;
  // January and February belong to the counted year that began the March before, so they need one
  // year more.
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// The record in one write, so that no reader sees half of it (more only when
// the disk takes a part).
bool WriteWhole(int fd, std::string_view record) {
  while (!record.empty()) {
    const ssize_t written = ::write(fd, record.data(), record.size());
    // The signal came before a byte was written, so the same bytes are tried again.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    record.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The escapes nlohmann::json writes by name; other control characters go as \u00XX.
constexpr std::pair<char, std::string_view> kNamedEscapes[] = {
    {'"', "\\\""}, {'\\', "\\\\"}, {'\b', "\\b"}, {'\f', "\\f"},
    {'\n', "\\n"}, {'\r', "\\r"},  {'\t', "\\t"}};

// Adds the text as a JSON string, escaped as nlohmann::json writes it; a text
// with bytes past ASCII goes through the library itself, which checks them.
void AppendQuoted(std::string& out, std::string_view text) {
  const auto pastAscii = [](char c) { return static_cast<unsigned char>(c) >= 0x80; };
  if (std::any_of(text.begin(), text.end(), pastAscii)) {
    out += nlohmann::json(text).dump();
    return;
  }
  out += '"';
  for (const char c : text) {
    const auto* named = std::find_if(std::begin(kNamedEscapes), std::end(kNamedEscapes),
                                     [c](const auto& escape) { return escape.first == c; });
    if (named != std::end(kNamedEscapes)) {
      out += named->second;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      out += escaped;
    } else {
      out += c;
    }
  }
  out += '"';
}

}  // namespace

std::string WallTimeText() { return DateTimeText(LocalClock::Now()); }

std::string DateTimeText(DateTime moment) {
  const std::int64_t ticks = moment.ticks - DateTime::kUnixEpochTicks;
  constexpr std::int64_t kTicksPerDay = 86400 * DateTime::kTicksPerSecond;
  std::int64_t days = ticks / kTicksPerDay;
  std::int64_t rest = ticks % kTicksPerDay;
  // Before 1970 the remainder is negative, so a day is borrowed: one tick before the epoch becomes
  // day -1 and 23:59:59.999, not a negative time of day.
  if (rest < 0) {
    rest += kTicksPerDay;
    --days;
  }
  int year = 0;
  unsigned month = 0, day = 0;
  CivilFromDays(days, year, month, day);
  const std::int64_t millis = rest / 10'000;
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03d", year, month, day,
                static_cast<int>(millis / 3'600'000), static_cast<int>(millis / 60'000 % 60),
                static_cast<int>(millis / 1000 % 60), static_cast<int>(millis % 1000));
  return text;
}

EventLogFile::~EventLogFile() { Close(); }

void EventLogFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  openPath_.clear();
}

bool EventLogFile::OpenAt(const std::string& path) {
  struct stat named {};
  // The path alone does not prove the descriptor current: after a rename or removal it would still
  // write to the old file. Comparing device and inode also notices a new file under the same name.
  if (fd_ >= 0 && path == openPath_ && ::stat(path.c_str(), &named) == 0 &&
      named.st_dev == openDevice_ && named.st_ino == openInode_)
    return true;
  Close();
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  struct stat opened {};
  // The identity is taken from the descriptor, not the path, so it describes the file that was
  // really opened even if the path changes in between.
  if (fd_ < 0 || ::fstat(fd_, &opened) != 0) {
    Close();
    return false;
  }
  openPath_ = path;
  openDevice_ = opened.st_dev;
  openInode_ = opened.st_ino;
  return true;
}

void EventLogFile::Append(std::string_view service, std::initializer_list<Field> fields) {
  if (!Engine::HasCurrent() || Engine::Current().settings().dataDir.empty()) return;
  std::string line = "{\"time\":\"" + WallTimeText() + "\",\"service\":";
  AppendQuoted(line, service);
  for (const auto& [name, value] : fields) {
    line += ',';
    AppendQuoted(line, name);
    line += ':';
    AppendQuoted(line, value);
  }
  // The newline is part of the record, so it goes out in the same write as the object.
  line += "}\n";
  const std::string& dataDir = Engine::Current().settings().dataDir;
  // The path is joined again only when the data folder changes; dataDir_ starts empty and an empty
  // folder has returned above, so the first record sets it.
  if (dataDir != dataDir_) {
    dataDir_ = dataDir;
    path_ = Files::Combine(dataDir, fileName_);
  }
  if (OpenAt(path_) && WriteWhole(fd_, line)) return;
  if (!failureLogged_)
    Debug::LogError("Cannot write " + path_ + "; " + std::string(service) + " events are not kept");
  // Never set back, so a later success does not make a second failure loud again; each record
  // still tries to open and write.
  failureLogged_ = true;
}

}  // namespace spindrop
