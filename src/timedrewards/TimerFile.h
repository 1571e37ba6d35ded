#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/BinaryFormatter.h"

namespace spindrop {

// The save file of one reward timer, "<data folder>/<name>.dat": one save
// record in the .NET binary format, so files move between our build and the
// original game's.
class TimerFile {
 public:
  // The script library that holds the record classes in the original game's files.
  static constexpr std::string_view kScriptLibrary =
      "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  static constexpr std::string_view kExtension = ".dat";

  // A name with a path separator or ".." could point outside the data folder,
  // and a folder or device of that name holds no save: either is refused with
  // one log line, and the timer then lives in memory only.
  explicit TimerFile(std::string_view name);

  // The name, or "timereward" followed by the suffix when the name is empty.
  static std::string NameOrDefault(std::string rewardName, std::string_view suffix);

  bool usable() const { return !path_.empty(); }
  const std::string& path() const { return path_; }

  // The saved record. Nothing when there is no file, or when the file holds
  // anything else: that file is kept beside itself as ".bad" (one log line),
  // and the timer starts over as on a first run.
  template <class Save>
  std::optional<Save> Read() const {
    const std::optional<BinaryRecord> record = ReadRecord(Save::kClassName);
    if (!record) return std::nullopt;
    try {
      return Save::FromRecord(*record);
    } catch (const BinaryFormatError& error) {
      SetAside(Save::kClassName, error.what());
      return std::nullopt;
    }
  }

  // Replaces the whole file, through a temporary file and a rename.
  template <class Save>
  void Write(const Save& save) const {
    WriteRecord({std::string(kScriptLibrary), std::string(Save::kClassName), save.Members()});
  }

 private:
  std::optional<BinaryRecord> ReadRecord(std::string_view className) const;
  void WriteRecord(const BinaryRecord& record) const;
  void SetAside(std::string_view className, std::string_view reason) const;

  std::string path_;
};

}  // namespace spindrop
