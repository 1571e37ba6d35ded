/*
 * Copies the player's preferences and game files into memory and writes them out again into
 * another folder. IsGameFile guards both directions: Take skips names it refuses, while
 * RestoreInto throws on them. Take tolerates a file it cannot read, but RestoreInto stops at the
 * first file it cannot write.
 */
#include "app/DataSnapshot.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <type_traits>
#include <variant>

#include "platform/common/Log.h"
#include "platform/services/LocalNotifications.h"
#include "platform/storage/Files.h"
#include "platform/storage/SqlitePrefStore.h"
#include "shop/Shop.h"
#include "timedrewards/TimerFile.h"

namespace spindrop {

namespace {

// Far above any file the game writes (a few kilobytes at most).
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

// The text must be longer than the ending, so a bare extension with no name before it does not
// match.
bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() > end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

bool DataSnapshot::IsGameFile(std::string_view name) {
  if (name == Shop::kFileName || name == LocalNotifications::kFileName) return true;
  // The explicit length 3 keeps the NUL in the set of refused characters; without it the literal
  // would end there. Refusing a leading dot also rules out "..".
  const bool plain = !name.empty() && name.front() != '.' &&
                     name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
  return plain && EndsWith(name, TimerFile::kExtension);
}

DataSnapshot DataSnapshot::Take(const PrefStore& prefs, const std::string& dataFolder) {
  DataSnapshot snapshot;
  snapshot.prefs = prefs.All();
  std::error_code error;
  // With the error code, a folder that cannot be opened yields no entries instead of an exception,
  // so the snapshot then holds preferences only.
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder, error)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file(error) || !IsGameFile(name)) continue;
    std::string whyNot;
    if (auto bytes = Files::ReadAll(entry.path().string(), kMaxFileBytes, &whyNot))
      snapshot.files.push_back({name, std::move(*bytes)});
    else
      Debug::LogError("Recording: " + name + " left out (" + whyNot + ")");
  }
  // The folder's order is the file system's; a recording should not depend on it.
  std::sort(snapshot.files.begin(), snapshot.files.end(),
            [](const File& a, const File& b) { return a.name < b.name; });
  return snapshot;
}

void DataSnapshot::RestoreInto(const std::string& dataFolder) const {
  for (const File& file : files) {
    // Checked before the name is joined to the folder, since the snapshot may not come from Take.
    // Files earlier in the list are already written when this throws.
    if (!IsGameFile(file.name)) throw std::runtime_error("refused file name " + file.name);
    if (!Files::WriteAll(Files::Combine(dataFolder, file.name), file.bytes))
      throw std::runtime_error("cannot write " + Files::Combine(dataFolder, file.name));
  }
  SqlitePrefStore store(Files::Combine(dataFolder, SqlitePrefStore::kFileName));
  for (const PrefStore::Entry& entry : prefs)
    std::visit(
        [&](const auto& value) {
          // Chosen at compile time for each type the entry can hold, so an integer is stored as an
          // integer and not as text.
          if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::int32_t>)
            store.SetInt(entry.key, value);
          else
            store.SetString(entry.key, value);
        },
        entry.value);
  // The setters' results are not looked at one by one; a failed write shows up here, after the
  // last entry.
  if (!store.writeFailure().empty()) throw std::runtime_error(store.writeFailure());
}

}  // namespace spindrop
