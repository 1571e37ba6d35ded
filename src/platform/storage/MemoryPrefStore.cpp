/*
 * Keeps preferences in an ordered map whose values are either an integer or a text. Typed reads
 * and comparisons go through Held, which treats a value of the other kind like an absent key, so
 * the getters then return the caller's default.
 */
#include "platform/storage/MemoryPrefStore.h"

namespace spindrop {

template <typename T>
const T* MemoryPrefStore::Held(std::string_view key) const {
  // The map's transparent comparator lets the view be looked up without building a string.
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

std::int32_t MemoryPrefStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  const auto* value = Held<std::int32_t>(key);
  return value ? *value : defaultValue;
}

std::string MemoryPrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto* value = Held<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

bool MemoryPrefStore::Holds(std::string_view key, std::int32_t value) const {
  const auto* held = Held<std::int32_t>(key);
  // An absent key does not match even 0, which a comparison with GetInt's default would miss.
  return held && *held == value;
}

bool MemoryPrefStore::Holds(std::string_view key, std::string_view value) const {
  const auto* held = Held<std::string>(key);
  return held && *held == value;
}

void MemoryPrefStore::SetInt(std::string_view key, std::int32_t value) {
  // Replaces a value of either kind, so a key that held a text now holds an integer.
  values_.insert_or_assign(std::string(key), value);
}

void MemoryPrefStore::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
}

bool MemoryPrefStore::HasKey(std::string_view key) const { return values_.contains(key); }

void MemoryPrefStore::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void MemoryPrefStore::DeleteAll() { values_.clear(); }

std::vector<PrefStore::Entry> MemoryPrefStore::All() const {
  std::vector<Entry> entries;
  entries.reserve(values_.size());
  // The map iterates in key order, which gives the sorted list that All promises.
  for (const auto& [key, value] : values_) entries.push_back({key, value});
  return entries;
}

}  // namespace spindrop
