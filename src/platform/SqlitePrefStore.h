#pragma once

#include <string>

#include "platform/PrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace spindrop {

// The store as one SQLite table prefs(key, kind, value) in write-ahead-log mode;
// each write is its own committed transaction, so a killed run loses nothing.
class SqlitePrefStore : public PrefStore {
 public:
  // Opens (or creates) the database file; throws std::runtime_error with the
  // path and SQLite's message when it cannot.
  explicit SqlitePrefStore(const std::string& path);
  ~SqlitePrefStore() override;
  SqlitePrefStore(const SqlitePrefStore&) = delete;
  SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
  void SetInt(std::string_view key, std::int32_t value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  std::vector<Entry> All() const override;

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
};

}  // namespace spindrop
