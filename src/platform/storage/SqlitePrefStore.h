#pragma once

#include <string>

#include "platform/storage/MemoryPrefStore.h"
#include "platform/storage/PrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace spindrop {

// The store as one SQLite table prefs(key, kind, value) in write-ahead-log mode;
// each write is its own committed transaction, so a killed run loses nothing.
// Reads come from a copy of the table read at open and kept in step with every
// write (nobody else writes the file while the store holds it); a write of the
// value a key already holds is not made again.
// A batch's writes share one transaction, committed when the batch ends: a run
// killed inside a batch loses that batch's writes and nothing before them.
// The store holds its file exclusively while it is open: a second store on the
// same file fails to open ("database is locked"). A file that opens but fails
// its check is damaged: it is set aside as ".bad" (with its log) and the open
// fails, so the player's progress is neither played over nor lost.
class SqlitePrefStore : public PrefStore {
 public:
  // The database's name in a data folder.
  static constexpr const char* kFileName = "prefs.db";

  // Opens (or creates) the database file; throws std::runtime_error with the
  // path and SQLite's message when it cannot, or saying where a damaged file
  // was kept.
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
  const std::string& writeFailure() const override { return writeFailure_; }
  void BeginBatch() override;
  void EndBatch() override;

  const std::string& path() const { return path_; }

 private:
  // The value column's meaning, kept beside it in the kind column.
  enum Kind { kInteger = 0, kText = 1 };

  void Open();
  // Throws, with the file set aside, when the database fails its check.
  void CheckIntact();
  void Close();
  sqlite3_stmt* Prepare(const char* sql);
  // Reads the table into the copy; a failed read is logged and leaves the
  // copy as it was.
  void LoadCopy();
  // Steps a write statement to completion; see WriteFailed.
  void RunWrite(sqlite3_stmt* statement, std::string_view action, std::string_view key);
  // The transaction a batch's first write opens; false when it cannot be
  // opened (the write then stands alone).
  bool OpenBatchTransaction();
  // Commits the open transaction, if any; a failed commit loses the batch,
  // which is logged and kept as a write failure.
  void CommitBatch();
  // The first failure is logged and kept in writeFailure_, later ones are not
  // repeated; the copy is read again, so reads show what the file kept.
  void WriteFailed(std::string line);
  // Reads that fail are logged once as well.
  void LogReadFailure(std::string_view action, std::string_view key);
  std::string FailureLine(std::string_view action, std::string_view key) const;

  std::string path_;
  std::string writeFailure_;
  bool readFailureLogged_ = false;
  bool batching_ = false;
  // The first key written in the open batch transaction, for a failed commit's line.
  std::string batchFirstKey_;
  // What the table holds (integers and texts; rows of another kind read as absent).
  MemoryPrefStore copy_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* selectAll_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
};

}  // namespace spindrop
