#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace spindrop {

// Text keys mapping to 32-bit integers or texts, kept across runs. Every write
// is kept at once, or, inside a batch, when the batch ends.
class PrefStore {
 public:
  using Value = std::variant<std::int32_t, std::string>;
  struct Entry {
    std::string key;
    Value value;
  };

  virtual ~PrefStore() = default;
  // An absent key (or one holding a text) reads as the default.
  virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
  // An absent key (or one holding an integer) reads as the default.
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
  virtual void SetInt(std::string_view key, std::int32_t value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Every entry, ordered by key.
  virtual std::vector<Entry> All() const = 0;
  // The line that reported the first write the store could not keep (a full
  // disk, a read-only file); empty while every write has been kept.
  virtual const std::string& writeFailure() const { return noFailure_; }

  // Writes between these two may be kept together when the batch ends, all
  // or none (the engine keeps each frame's writes so). Reads see them at once.
  virtual void BeginBatch() {}
  virtual void EndBatch() {}

 private:
  std::string noFailure_;
};

// Static access to the current engine's store, as game code uses it.
struct PlayerPrefs {
  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, std::int32_t value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static const std::string& WriteFailure();
};

}  // namespace spindrop
