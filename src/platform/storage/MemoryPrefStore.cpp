/*
 * Keeps preferences in a sorted map whose values carry their own type. Reads return copies and
 * fall back to the default on an absent key or a type mismatch; nothing here can fail to be kept.
 */
#include "platform/storage/MemoryPrefStore.h"

namespace spindrop {

std::int32_t MemoryPrefStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // Null when the key holds a text, which then reads as the default without conversion.
  const auto* value = std::get_if<std::int32_t>(&it->second);
  return value ? *value : defaultValue;
}

std::string MemoryPrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  const auto* value = std::get_if<std::string>(&it->second);
  return value ? *value : std::string(defaultValue);
}

void MemoryPrefStore::SetInt(std::string_view key, std::int32_t value) {
  // Replaces the type along with the value, so a key that held a text now holds an integer.
  values_.insert_or_assign(std::string(key), value);
}

void MemoryPrefStore::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
}

bool MemoryPrefStore::HasKey(std::string_view key) const { return values_.contains(key); }

void MemoryPrefStore::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  // Erasing by iterator avoids building a std::string for the key.
  if (it != values_.end()) values_.erase(it);
}

void MemoryPrefStore::DeleteAll() { values_.clear(); }

std::vector<PrefStore::Entry> MemoryPrefStore::All() const {
  std::vector<Entry> entries;
  entries.reserve(values_.size());
  for (const auto& [key, value] : values_) entries.push_back({key, value});
  return entries;
}

}  // namespace spindrop
