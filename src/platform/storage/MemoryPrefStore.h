#pragma once

#include <map>

#include "platform/storage/PrefStore.h"

namespace spindrop {

// A store that lives only as long as the run (tests, and the copy the SQLite
// store reads from).
class MemoryPrefStore : public PrefStore {
 public:
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
  void SetInt(std::string_view key, std::int32_t value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  std::vector<Entry> All() const override;

  // True when the key holds exactly this value, of this kind.
  bool Holds(std::string_view key, std::int32_t value) const;
  bool Holds(std::string_view key, std::string_view value) const;

 private:
  // The key's value when it holds one of this kind, else null.
  template <typename T>
  const T* Held(std::string_view key) const;

  // The transparent comparator lets lookups take a string_view without allocating a key.
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace spindrop
