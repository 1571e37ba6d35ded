/*
 * Checks that a preference store on an SQLite file keeps its values through closing, a killed
 * process, a damaged file and a disk that takes no more. The usual course is to open a store on a
 * path in a fresh folder, write, let it go and open another, since only a second open shows what
 * reached the disk. Kills and the size limit happen in child processes, so the test runner
 * outlives them and reads the same file afterwards. A store must be gone before the next one
 * opens, because an open one locks the file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/KilledChild.h"
#include "platform/TempDir.h"
#include "platform/common/Log.h"
#include "platform/storage/SqlitePrefStore.h"

namespace spindrop {
namespace {

using testing::HasSubstr;

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// Gives the reason an open failed, or "opened" when it did not, so that a substring check then
// fails with readable text. Exceptions other than runtime_error pass through to the test.
std::string OpenError(const std::string& path) {
  try {
    SqlitePrefStore store(path);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "opened";
}

class SqlitePrefStoreTest : public testing::Test {
 protected:
  TempDir dir_;
  // Declared after dir_ because its value is made from it, and members are initialised in order of
  // declaration.
  std::string path_ = dir_.File("prefs.db");
};

TEST_F(SqlitePrefStoreTest, ValuesSurviveReopeningTheFile) {
  {
    SqlitePrefStore store(path_);
    store.SetInt("TotalStars", 120);
    store.SetInt("BestHits", -3);
    store.SetString("MusicState", "OFF");
    store.SetInt("Gone", 1);
    store.DeleteKey("Gone");
    store.SetString("Kind", "5");
    store.SetInt("Kind", 5);  // the same figure, of the other kind, is a new value
  }
  {
    SqlitePrefStore reopened(path_);
    EXPECT_EQ(reopened.GetInt("Kind"), 5);
    EXPECT_EQ(reopened.GetInt("TotalStars"), 120);
    EXPECT_EQ(reopened.GetInt("BestHits"), -3);
    EXPECT_EQ(reopened.GetString("MusicState"), "OFF");
    // A number asked of a key that holds text gives the caller's default.
    EXPECT_EQ(reopened.GetInt("MusicState", 4), 4);
    EXPECT_FALSE(reopened.HasKey("Gone"));
    // TotalStars, BestHits, MusicState and Kind: Gone was deleted, and the second write to Kind
    // replaced the first.
    EXPECT_EQ(reopened.All().size(), 4u);
    reopened.DeleteAll();
  }
  EXPECT_TRUE(SqlitePrefStore(path_).All().empty());
}

TEST_F(SqlitePrefStoreTest, SecondStoreOnAnOpenFileFailsClearly) {
  SqlitePrefStore first(path_);
  first.SetInt("TotalStars", 1);
  // Must run while first is alive, as the lock it holds is what makes this open fail.
  const std::string error = OpenError(path_);
  EXPECT_THAT(error, HasSubstr(path_));
  EXPECT_THAT(error, HasSubstr("database is locked"));
  first.SetInt("TotalStars", 2);  // the first store goes on undisturbed
  EXPECT_EQ(first.GetInt("TotalStars"), 2);
}

TEST_F(SqlitePrefStoreTest, WritesSurviveAKilledProcess) {
  ASSERT_TRUE(RunInKilledChild([&] {
    auto* store = new SqlitePrefStore(path_);  // left open: the kill comes first
    store->SetInt("CurrentGlobalLevel", 4);
    store->SetString("SoundState", "OFF");
  }));

  SqlitePrefStore reopened(path_);
  EXPECT_EQ(reopened.GetInt("CurrentGlobalLevel"), 4);
  EXPECT_EQ(reopened.GetString("SoundState"), "OFF");
}

// A batch is read at once and kept when it ends; a kill inside one loses only it.
TEST_F(SqlitePrefStoreTest, AKillInsideABatchLosesOnlyThatBatch) {
  ASSERT_TRUE(RunInKilledChild([&] {
    auto* store = new SqlitePrefStore(path_);  // left open: the kill comes first
    store->SetInt("TotalStars", 5);
    store->BeginBatch();
    store->SetInt("CurrentGlobalLevel", 4);
    store->SetString("SoundState", "OFF");
    store->EndBatch();
    store->BeginBatch();
    store->SetInt("TotalStars", 9);
    store->DeleteKey("SoundState");
    // Reads inside the open batch must already see the 9 and the deletion. An expectation that
    // fails in the child would not reach the parent, so a wrong answer ends the child with a code
    // instead.
    if (store->GetInt("TotalStars") != 9 || store->HasKey("SoundState")) ::_exit(4);
  }));

  SqlitePrefStore reopened(path_);
  EXPECT_EQ(reopened.GetInt("TotalStars"), 5);
  EXPECT_EQ(reopened.GetInt("CurrentGlobalLevel"), 4);
  EXPECT_EQ(reopened.GetString("SoundState"), "OFF");
}

TEST_F(SqlitePrefStoreTest, ABatchOpenWhenTheStoreClosesIsKept) {
  {
    SqlitePrefStore store(path_);
    // No EndBatch follows before the scope ends, so keeping the 7 falls to the closing store.
    store.BeginBatch();
    store.SetInt("TotalStars", 7);
  }
  EXPECT_EQ(SqlitePrefStore(path_).GetInt("TotalStars"), 7);
}

TEST_F(SqlitePrefStoreTest, FileThatIsNotADatabaseFailsAndIsLeftAlone) {
  // Without SQLite's header at its start this is no database. An empty file would not do here, as
  // SQLite takes that for a new one.
  const std::string foreign = "{\"TotalStars\": 120}\n" + std::string(4096, 'x');
  std::ofstream(path_, std::ios::binary) << foreign;

  const std::string error = OpenError(path_);
  EXPECT_THAT(error, HasSubstr(path_));
  EXPECT_THAT(error, HasSubstr("file is not a database"));
  EXPECT_EQ(Contents(path_), foreign);
}

// A database that opens but has a bad page: its keys would read as absent.
TEST_F(SqlitePrefStoreTest, DamagedDatabaseIsSetAsideAndFailsToOpen) {
  {
    SqlitePrefStore store(path_);
    // 2000 keys spread over many pages, so that one page can be spoilt while the first, which
    // holds the header, stays good.
    for (int i = 0; i < 2000; ++i) store.SetInt("Key" + std::to_string(i), i);
  }
  // Read only after the store has closed: until then rows may still be in the log beside the file.
  std::string bytes = Contents(path_);
  ASSERT_GT(bytes.size(), 8u * 4096u);
  // Overwrites bytes 16384 to 20479, the fifth block of 4096. The size check above keeps that
  // range well inside the file.
  std::fill(bytes.begin() + 4 * 4096, bytes.begin() + 5 * 4096, '\x5a');
  // The same damage twice: in the second round .bad is already taken, so the file must go to
  // .bad2.
  for (const char* kept : {".bad", ".bad2"}) {
    std::filesystem::remove(path_);
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << bytes;
    const std::string error = OpenError(path_);
    EXPECT_THAT(error, HasSubstr("the preference store " + path_ + " is damaged"));
    // The space after the name tells the two rounds apart: ".bad2 " does not contain ".bad ".
    EXPECT_THAT(error, HasSubstr("kept as " + path_ + kept + " "));
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    EXPECT_EQ(Contents(path_ + kept), bytes) << "the player's file, untouched";
  }
  EXPECT_EQ(SqlitePrefStore(path_).All().size(), 0u) << "the next start begins afresh";
}

// A full disk, in a child whose files may not grow past their size now: the
// writes fail one by one, or, in a batch, together when it is committed.
// Either way the child reads afterwards the keys the file kept.
class SqliteFullDiskTest : public SqlitePrefStoreTest, public testing::WithParamInterface<bool> {};

TEST_P(SqliteFullDiskTest, AFailingWriteIsReportedOnce) {
  const bool batched = GetParam();
  int keysRead[2];
  ASSERT_EQ(::pipe(keysRead), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
    SqlitePrefStore store(path_);
    store.SetInt("TotalStars", 1);
    const bool keptBefore = store.writeFailure().empty();
    // The larger of database and log becomes the limit, so neither can pass it. Some writes may
    // still fit below it, which is why the child reports the keys it finds.
    const rlim_t now = std::max(std::filesystem::file_size(path_),
                                std::filesystem::file_size(path_ + "-wal"));
    const rlimit limit{now, now};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    LogCapture log;
    if (batched) store.BeginBatch();
    for (int i = 0; i < 200; ++i) store.SetString("Filler" + std::to_string(i), std::string(3000, 'f'));
    if (batched) store.EndBatch();
    // The capture began after the good write, so it holds only what the failures logged. Cutting
    // the 8-character prefix off that line gives the text the store must report.
    const bool once = log.lines().size() == 1 &&
                      log.lines()[0].find("cannot write 'Filler") != std::string::npos &&
                      store.writeFailure() == log.lines()[0].substr(std::string("[error] ").size());
    // One by one, the first fillers may have fitted. A batch fails as a whole, so not even Filler0
    // may remain.
    const bool fillerGone = !batched || !store.HasKey("Filler0");
    std::string keys;
    for (const PrefStore::Entry& entry : store.All()) keys += entry.key + "\n";
    // All the names together stay under 2 KB, which a pipe holds before anyone reads. A short
    // write ends the child with 2, a failed check with 1.
    if (::write(keysRead[1], keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
      ::_exit(2);
    ::_exit(keptBefore && once && fillerGone && store.GetInt("TotalStars") == 1 ? 0 : 1);
  }
  ::close(keysRead[1]);
  std::string keys;
  char buffer[4096];
  // Reads until end of file, which comes once the child has gone, as the parent has closed its own
  // writing end.
  for (ssize_t got; (got = ::read(keysRead[0], buffer, sizeof buffer)) > 0;)
    keys.append(buffer, got);
  ::close(keysRead[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "one log line for 200 failed writes, kept as the store's failure";
  std::string kept;
  for (const PrefStore::Entry& entry : SqlitePrefStore(path_).All()) kept += entry.key + "\n";
  EXPECT_EQ(keys, kept);
}

INSTANTIATE_TEST_SUITE_P(OneByOneOrBatched, SqliteFullDiskTest, testing::Bool());

TEST_F(SqlitePrefStoreTest, TheLogStaysSmallOverManyWrites) {
  SqlitePrefStore store(path_);
  std::uintmax_t largest = 0;
  for (int i = 0; i < 20000; ++i) {
    store.SetInt("Key" + std::to_string(i % 500), i);
    // Sampled while the store is open, since SQLite removes the log when the last connection
    // closes. At one 4 KB page a write, 20000 writes would pile up some 80 MB if the log never
    // started over, against the 2 MiB allowed below.
    if (i % 1000 == 0) largest = std::max(largest, std::filesystem::file_size(path_ + "-wal"));
  }
  EXPECT_LE(largest, std::uintmax_t{2} << 20);
}

TEST_F(SqlitePrefStoreTest, UnopenablePathFailsNamingIt) {
  // SQLite creates a missing file but not a missing folder.
  const std::string path = dir_.File("missing-folder/prefs.db");
  const std::string error = OpenError(path);
  EXPECT_THAT(error, HasSubstr(path));
  EXPECT_THAT(error, HasSubstr("unable to open database file"));
}

}  // namespace
}  // namespace spindrop
