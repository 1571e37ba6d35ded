#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/PrefStore.h"

namespace spindrop {

// The player's state a run starts from: every preference and the game's own
// files beside them (the shop's weapons, the timers, the notification
// schedule), so a run can start again from exactly there in another folder.
struct DataSnapshot {
  struct File {
    std::string name;
    std::string bytes;
  };

  std::vector<PrefStore::Entry> prefs;
  std::vector<File> files;

  static DataSnapshot Take(const PrefStore& prefs, const std::string& dataFolder);
  // Whether a file of this name is one the game keeps: a plain name, never a
  // path, so a snapshot from outside cannot write anywhere else.
  static bool IsGameFile(std::string_view name);
  // Writes the snapshot into an empty data folder; throws std::runtime_error
  // naming what could not be written.
  void RestoreInto(const std::string& dataFolder) const;
};

}  // namespace spindrop
