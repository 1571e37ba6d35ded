/*
 * Holds the in-memory and the SQLite preference store to one shared behaviour by running the same
 * tests on both, then checks that the static PlayerPrefs calls reach the store of the current
 * engine. A key has one value, either an integer or a text, and a read of the other kind gives the
 * caller's default instead of converting. Each shared test gets its own store in its own folder,
 * so none sees another's keys.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

#include "platform/Engine.h"
#include "platform/TempDir.h"
#include "platform/storage/MemoryPrefStore.h"
#include "platform/storage/SqlitePrefStore.h"

namespace spindrop {
namespace {

// The behaviour every store shares, run against each backend.
struct StoreKind {
  const char* name;
  // Takes the folder because a store on disk needs a place for its file; the memory store ignores
  // it.
  std::function<std::unique_ptr<PrefStore>(const TempDir&)> make;
};

class PrefStoreTest : public testing::TestWithParam<StoreKind> {
 protected:
  TempDir dir_;
  // Has to stay below dir_: the initializer uses the folder, and members are destroyed in reverse
  // order, so the store closes before the folder object goes.
  std::unique_ptr<PrefStore> store_ = GetParam().make(dir_);
};

TEST_P(PrefStoreTest, AbsentKeysReadAsDefaults) {
  EXPECT_EQ(store_->GetInt("TotalStars"), 0);
  EXPECT_EQ(store_->GetInt("TotalStars", 7), 7);
  EXPECT_EQ(store_->GetString("SoundState"), "");
  EXPECT_EQ(store_->GetString("SoundState", "ON"), "ON");
  EXPECT_FALSE(store_->HasKey("TotalStars"));
  EXPECT_TRUE(store_->All().empty());
}

TEST_P(PrefStoreTest, KeepsIntegersAndTexts) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  store_->SetInt("Low", kMin);
  store_->SetInt("High", kMax);
  store_->SetInt("Negative", -15);
  store_->SetString("Greeting", "Привет ★ 日本");
  store_->SetString("Empty", "");
  store_->SetInt("High", kMax - 1);  // overwrite

  EXPECT_EQ(store_->GetInt("Low"), kMin);
  EXPECT_EQ(store_->GetInt("High"), kMax - 1);
  EXPECT_EQ(store_->GetInt("Negative"), -15);
  EXPECT_EQ(store_->GetString("Greeting"), "Привет ★ 日本");
  // An empty text is a stored value, so the key exists and the default passed on the next line is
  // not used.
  EXPECT_TRUE(store_->HasKey("Empty"));
  EXPECT_EQ(store_->GetString("Empty", "default"), "");
}

TEST_P(PrefStoreTest, KeyOfTheOtherKindReadsAsDefault) {
  store_->SetInt("Count", 5);
  store_->SetString("Switch", "ON");
  EXPECT_EQ(store_->GetString("Count", "none"), "none");
  EXPECT_EQ(store_->GetInt("Switch", 3), 3);
  EXPECT_TRUE(store_->HasKey("Count"));

  store_->SetString("Count", "five");  // a write of the other kind replaces the kind
  EXPECT_EQ(store_->GetInt("Count", -1), -1);
  EXPECT_EQ(store_->GetString("Count"), "five");
}

TEST_P(PrefStoreTest, DeletesOneKeyOrAll) {
  store_->SetInt("A", 1);
  store_->SetString("B", "b");
  store_->DeleteKey("A");
  // Deleting a key that does not exist is no error and leaves the others alone.
  store_->DeleteKey("NeverWritten");
  EXPECT_FALSE(store_->HasKey("A"));
  EXPECT_EQ(store_->GetInt("A", 9), 9);
  EXPECT_TRUE(store_->HasKey("B"));

  store_->SetInt("C", 3);
  store_->DeleteAll();
  EXPECT_FALSE(store_->HasKey("B"));
  EXPECT_FALSE(store_->HasKey("C"));
  EXPECT_TRUE(store_->All().empty());
}

TEST_P(PrefStoreTest, AllListsEntriesOrderedByKeyBytes) {
  store_->SetInt("b", 2);
  store_->SetString("é", "accent");  // UTF-8 bytes sort after ASCII
  store_->SetInt("TaskStatus_number10", 100);
  store_->SetInt("A", 1);
  store_->SetString("TaskStatus_number02", "x");

  const std::vector<PrefStore::Entry> all = store_->All();
  ASSERT_EQ(all.size(), 5u);
  // Plain byte order: capital T (0x54) comes before small b (0x62), and number02 before number10
  // because 0 sorts below 1. The first byte of é is 0xC3, above the ASCII range.
  const std::vector<std::pair<std::string, PrefStore::Value>> expected = {
      {"A", 1},
      {"TaskStatus_number02", "x"},
      {"TaskStatus_number10", 100},
      {"b", 2},
      {"é", "accent"}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(all[i].key, expected[i].first) << i;
    EXPECT_EQ(all[i].value, expected[i].second) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Backends, PrefStoreTest,
    testing::Values(StoreKind{"Memory",
                              [](const TempDir&) { return std::make_unique<MemoryPrefStore>(); }},
                    StoreKind{"Sqlite",
                              [](const TempDir& dir) {
                                return std::make_unique<SqlitePrefStore>(dir.File("prefs.db"));
                              }}),
    [](const testing::TestParamInfo<StoreKind>& info) { return info.param.name; });

TEST(PlayerPrefs, UsesTheCurrentEnginesStore) {
  EngineSettings settings;
  settings.memoryPrefs = true;
  // The PlayerPrefs calls name no store, so an engine has to be alive before the first of them.
  Engine engine(settings);
  PlayerPrefs::SetInt("TotalKeys", 2);
  PlayerPrefs::SetString("MusicState", "OFF");
  EXPECT_EQ(engine.prefs().GetInt("TotalKeys"), 2);
  EXPECT_EQ(PlayerPrefs::GetString("MusicState"), "OFF");
  EXPECT_TRUE(PlayerPrefs::HasKey("TotalKeys"));
  PlayerPrefs::DeleteKey("TotalKeys");
  EXPECT_EQ(PlayerPrefs::GetInt("TotalKeys", 5), 5);
  PlayerPrefs::DeleteAll();
  EXPECT_TRUE(engine.prefs().All().empty());
}

}  // namespace
}  // namespace spindrop
