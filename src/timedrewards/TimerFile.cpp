/*
 * Maps a timer's name to a file in the data folder and reads or writes one record there. The
 * constructor settles whether there is a path at all; a refused name or a folder in the way leaves
 * it empty. Reading yields a record only if it decodes and carries the expected class name;
 * otherwise the file is set aside and the caller gets nothing, as on a first run.
 */
#include "timedrewards/TimerFile.h"

#include <filesystem>
#include <system_error>

#include "platform/common/Log.h"
#include "platform/storage/Files.h"

namespace spindrop {

namespace {

constexpr std::string_view kDefaultName = "timereward";
// A save record takes about 150 bytes; anything far bigger is not one.
constexpr std::size_t kMaxFileBytes = 4096;

bool CouldLeaveFolder(std::string_view name) {
  // The explicit length 3 keeps the NUL character in the set; without it the view would end before
  // it.
  return name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos ||
         name.find("..") != std::string_view::npos;
}

}  // namespace

TimerFile::TimerFile(std::string_view name) {
  if (CouldLeaveFolder(name)) {
    Debug::LogError("Timer name \"" + std::string(name) +
                    "\" refused: a path separator or \"..\" could leave the data folder; "
                    "the timer keeps its state in memory only");
    return;
  }
  path_ = Files::Combine(Files::PersistentDataPath(), std::string(name) + std::string(kExtension));
  std::error_code error;
  // A path that does not exist yet is accepted. The error_code overloads report failures without
  // throwing.
  if (std::filesystem::exists(path_, error) && !std::filesystem::is_regular_file(path_, error)) {
    // Said once here rather than at every save.
    Debug::LogError("Timer file " + path_ +
                    " is not a file (a folder?); the timer keeps its state in memory only");
    path_.clear();
  }
}

std::string TimerFile::NameOrDefault(std::string rewardName, std::string_view suffix) {
  // An unnamed six-day DailyReward gets "timereward6", so unnamed timers with equal suffixes share
  // a file.
  if (!rewardName.empty()) return rewardName;
  return std::string(kDefaultName) + std::string(suffix);
}

std::optional<BinaryRecord> TimerFile::ReadRecord(std::string_view className) const {
  // A missing file is normal, so it gives no warning.
  if (!usable() || !Files::Exists(path_)) return std::nullopt;
  std::string whyNot;
  const std::optional<std::string> bytes = Files::ReadAll(path_, kMaxFileBytes, &whyNot);
  if (!bytes) {
    SetAside(className, whyNot);
    return std::nullopt;
  }
  try {
    BinaryRecord record = BinaryFormatter::Deserialize(*bytes);
    if (record.className == className) return record;
    SetAside(className, "it holds a " + record.className + " record");
  } catch (const BinaryFormatError& error) {
    SetAside(className, error.what());
  }
  return std::nullopt;
}

void TimerFile::WriteRecord(const BinaryRecord& record) const {
  if (usable()) Files::WriteAll(path_, BinaryFormatter::Serialize(record));
}

void TimerFile::SetAside(std::string_view className, std::string_view reason) const {
  std::string keptAs;
  // Must happen before returning to the caller, since DailyReward::Load saves a fresh record to
  // this path straight after an empty read.
  const bool kept = Files::SetAsideBad(path_, &keptAs);
  Debug::LogWarning("Timer file " + path_ + " does not hold a " + std::string(className) +
                    " record (" + std::string(reason) + "); " +
                    (kept ? "kept as " + keptAs : std::string("it could not be kept")) +
                    ", starting fresh");
}

}  // namespace spindrop
