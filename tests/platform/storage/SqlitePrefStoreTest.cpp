#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/KilledChild.h"
#include "platform/TempDir.h"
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
  }
  {
    SqlitePrefStore reopened(path_);
    EXPECT_EQ(reopened.GetInt("TotalStars"), 120);
    EXPECT_EQ(reopened.GetInt("BestHits"), -3);
    EXPECT_EQ(reopened.GetString("MusicState"), "OFF");
    EXPECT_EQ(reopened.GetInt("MusicState", 4), 4);
    EXPECT_FALSE(reopened.HasKey("Gone"));
    EXPECT_EQ(reopened.All().size(), 3u);
    reopened.DeleteAll();
  }
  EXPECT_TRUE(SqlitePrefStore(path_).All().empty());
}

TEST_F(SqlitePrefStoreTest, SecondStoreOnAnOpenFileFailsClearly) {
  SqlitePrefStore first(path_);
  first.SetInt("TotalStars", 1);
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

TEST_F(SqlitePrefStoreTest, FileThatIsNotADatabaseFailsAndIsLeftAlone) {
  const std::string foreign = "{\"TotalStars\": 120}\n" + std::string(4096, 'x');
  std::ofstream(path_, std::ios::binary) << foreign;

  const std::string error = OpenError(path_);
  EXPECT_THAT(error, HasSubstr(path_));
  EXPECT_THAT(error, HasSubstr("file is not a database"));
  EXPECT_EQ(Contents(path_), foreign);
}

TEST_F(SqlitePrefStoreTest, UnopenablePathFailsNamingIt) {
  const std::string path = dir_.File("missing-folder/prefs.db");
  const std::string error = OpenError(path);
  EXPECT_THAT(error, HasSubstr(path));
  EXPECT_THAT(error, HasSubstr("unable to open database file"));
}

}  // namespace
}  // namespace spindrop
