#include "platform/storage/SqlitePrefStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <stdexcept>

#include "platform/common/Log.h"
#include "platform/storage/Files.h"

namespace spindrop {

namespace {

// Leaves a statement ready for its next use, whichever way the caller returns.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* statement_;
};

// The text is only read while the statement runs, so SQLite need not copy it.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

std::runtime_error OpenError(const std::string& path, const std::string& message) {
  return std::runtime_error("cannot open the preference store " + path + ": " + message);
}

// WAL with synchronous=NORMAL keeps every committed write when the process is
// killed, at a fraction of the cost of a sync per write. Holding the file
// exclusively (set before WAL, so the log index lives in memory, not in a
// shared file) saves the lock calls of every statement, a third of a write's
// cost, and makes a second run on the same folder fail at start instead of
// interleaving its writes with ours.
// A new file takes 1 KiB pages: a frame's commit writes and checksums a
// whole page into the log for a few changed bytes, so a smaller page makes
// every commit a third cheaper, and the store's few dozen short keys fit a
// handful of them. (A file made with another size keeps it.) The log is
// folded back into the file every 256 pages and cut back to 1 MiB at most, so
// a long run does not grow it without end.
constexpr const char* kSchema =
    "PRAGMA page_size=1024;"
    "PRAGMA locking_mode=EXCLUSIVE;"
    "PRAGMA journal_mode=WAL;"
    "PRAGMA wal_autocheckpoint=256;"
    "PRAGMA journal_size_limit=1048576;"
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER, value);";

// A new file holds nothing to lose yet, so its set-up (turning it to WAL
// through a rollback journal, starting the log) skips the half dozen syncs
// that would make each step reach the disk; the first fold of the log, or the
// close, syncs it all. A killed run keeps every step either way.
std::string SetUpStatements(bool newFile) {
  if (!newFile) return std::string("PRAGMA synchronous=NORMAL;") + kSchema;
  return std::string("PRAGMA synchronous=OFF;") + kSchema + "PRAGMA synchronous=NORMAL;";
}

// Absent or empty: SQLite makes a new database in it.
bool IsNewFile(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) != 0 ? errno == ENOENT : status.st_size == 0;
}

}  // namespace

SqlitePrefStore::SqlitePrefStore(const std::string& path) : path_(path) {
  try {
    Open();
  } catch (...) {
    Close();
    throw;
  }
}

SqlitePrefStore::~SqlitePrefStore() { Close(); }

void SqlitePrefStore::Open() {
  const bool newFile = IsNewFile(path_);
  const int opened =
      sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (opened != SQLITE_OK) {
    const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(opened);
    throw OpenError(path_, message);
  }
  // The first statement reads the file, so a file that is not a database fails here.
  if (sqlite3_exec(db_, SetUpStatements(newFile).c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    if (sqlite3_errcode(db_) == SQLITE_CORRUPT) CheckIntact();
    throw OpenError(path_, sqlite3_errmsg(db_));
  }
  if (!newFile) CheckIntact();
  upsert_ = Prepare(
      "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
  delete_ = Prepare("DELETE FROM prefs WHERE key = ?1");
  selectAll_ = Prepare("SELECT key, kind, value FROM prefs");
  deleteAll_ = Prepare("DELETE FROM prefs");
  begin_ = Prepare("BEGIN");
  commit_ = Prepare("COMMIT");
  rollback_ = Prepare("ROLLBACK");
  LoadCopy();
}

// A bad page would otherwise read as absent keys: zero progress, written over
// by the first save.
void SqlitePrefStore::CheckIntact() {
  std::string verdict;
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &check, nullptr) == SQLITE_OK &&
      sqlite3_step(check) == SQLITE_ROW)
    verdict = ColumnText(check, 0);
  else
    verdict = sqlite3_errmsg(db_);
  sqlite3_finalize(check);
  if (verdict == "ok") return;
  std::replace(verdict.begin(), verdict.end(), '\n', ' ');
  Close();
  std::string bad;
  std::string kept = "it could not be set aside";
  if (Files::SetAsideBad(path_, &bad)) {
    kept = "it is kept as " + bad;
    std::rename((path_ + "-wal").c_str(), (bad + "-wal").c_str());
  }
  throw std::runtime_error("the preference store " + path_ + " is damaged (" + verdict + "); " +
                           kept + " and the next start begins with fresh progress");
}

sqlite3_stmt* SqlitePrefStore::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
    throw OpenError(path_, sqlite3_errmsg(db_));
  return statement;
}

void SqlitePrefStore::Close() {
  // A batch still open when the store closes is kept all the same.
  if (commit_) CommitBatch();
  for (sqlite3_stmt** statement :
       {&upsert_, &delete_, &selectAll_, &deleteAll_, &begin_, &commit_, &rollback_}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  sqlite3_close(db_);
  db_ = nullptr;
}

std::string SqlitePrefStore::FailureLine(std::string_view action, std::string_view key) const {
  std::string line = "Preference store " + path_ + ": cannot " + std::string(action);
  if (!key.empty()) line += " '" + std::string(key) + "'";
  return line + ": " + sqlite3_errmsg(db_);
}

void SqlitePrefStore::LogReadFailure(std::string_view action, std::string_view key) {
  if (readFailureLogged_) return;
  readFailureLogged_ = true;
  Debug::LogError(FailureLine(action, key) + " (later failures are not logged)");
}

void SqlitePrefStore::WriteFailed(std::string line) {
  if (writeFailure_.empty()) {
    writeFailure_ = std::move(line) + " (later failures are not logged)";
    Debug::LogError(writeFailure_);
  }
  LoadCopy();
}

void SqlitePrefStore::RunWrite(sqlite3_stmt* statement, std::string_view action,
                               std::string_view key) {
  if (batching_ && sqlite3_get_autocommit(db_) && OpenBatchTransaction()) batchFirstKey_ = key;
  StatementUse use(statement);
  if (sqlite3_step(statement) != SQLITE_DONE) WriteFailed(FailureLine(action, key));
}

void SqlitePrefStore::BeginBatch() { batching_ = true; }

void SqlitePrefStore::EndBatch() {
  batching_ = false;
  CommitBatch();
}

bool SqlitePrefStore::OpenBatchTransaction() {
  StatementUse use(begin_);
  return sqlite3_step(begin_) == SQLITE_DONE;
}

void SqlitePrefStore::CommitBatch() {
  if (sqlite3_get_autocommit(db_)) return;
  StatementUse use(commit_);
  if (sqlite3_step(commit_) == SQLITE_DONE) return;
  const std::string line =
      FailureLine("write", batchFirstKey_) + " and the writes after it in its batch";
  // Still open after a failed commit: give it up, so the next write starts afresh.
  if (!sqlite3_get_autocommit(db_)) {
    StatementUse undo(rollback_);
    sqlite3_step(rollback_);
  }
  WriteFailed(line);
}

std::int32_t SqlitePrefStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  return copy_.GetInt(key, defaultValue);
}

std::string SqlitePrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return copy_.GetString(key, defaultValue);
}

void SqlitePrefStore::SetInt(std::string_view key, std::int32_t value) {
  if (copy_.Holds(key, value)) return;
  copy_.SetInt(key, value);
  BindText(upsert_, 1, key);
  sqlite3_bind_int(upsert_, 2, kInteger);
  sqlite3_bind_int(upsert_, 3, value);
  RunWrite(upsert_, "write", key);
}

void SqlitePrefStore::SetString(std::string_view key, std::string_view value) {
  if (copy_.Holds(key, value)) return;
  copy_.SetString(key, value);
  BindText(upsert_, 1, key);
  sqlite3_bind_int(upsert_, 2, kText);
  BindText(upsert_, 3, value);
  RunWrite(upsert_, "write", key);
}

bool SqlitePrefStore::HasKey(std::string_view key) const { return copy_.HasKey(key); }

void SqlitePrefStore::DeleteKey(std::string_view key) {
  copy_.DeleteKey(key);
  BindText(delete_, 1, key);
  RunWrite(delete_, "delete", key);
}

void SqlitePrefStore::DeleteAll() {
  copy_.DeleteAll();
  RunWrite(deleteAll_, "delete all keys", {});
}

std::vector<PrefStore::Entry> SqlitePrefStore::All() const { return copy_.All(); }

void SqlitePrefStore::LoadCopy() {
  MemoryPrefStore loaded;
  StatementUse use(selectAll_);
  int step;
  while ((step = sqlite3_step(selectAll_)) == SQLITE_ROW) {
    const std::string key = ColumnText(selectAll_, 0);
    switch (sqlite3_column_int(selectAll_, 1)) {
      case kInteger:
        loaded.SetInt(key, sqlite3_column_int(selectAll_, 2));
        break;
      case kText:
        loaded.SetString(key, ColumnText(selectAll_, 2));
        break;
      default:  // a kind this game never writes: not a value it can read
        break;
    }
  }
  if (step != SQLITE_DONE) {
    LogReadFailure("list the keys", {});
    return;
  }
  copy_ = std::move(loaded);
}

}  // namespace spindrop
