/*
 * Checks the weapon shop in the real main scene: the collection file on disk, the stored
 * preferences, the button colours and the labels must tell the same story. A test first writes the
 * file and the keys, because opening the scene is what reads them, then acts through clicks or the
 * game controller and reads the file back from disk. Where an action reloads the scene, two frames
 * run before the results are examined. The JSON conversion of the collection is also tested by
 * itself, with no scene.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "scenes/MainSceneFixture.h"
#include "gameflow/GameData.h"
#include "platform/audio/AudioSource.h"
#include "platform/common/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/PrefStore.h"
#include "shop/Shop.h"
#include "shop/WeaponButton.h"
#include "shop/WeaponsList.h"

namespace spindrop::testing {
namespace {

using State = WeaponButton::WeaponState;
using Status = WeaponButton::WeaponStatus;

// Binary mode keeps the bytes as they are, so texts can be compared byte for byte. A file that
// cannot be opened gives an empty string rather than an error.
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces what the file held. The temporary stream closes at the end of the statement, so the
// text is written out before the caller goes on.
void Write(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// `count` first-run weapons, weapon `id` owned and in use instead of weapon 0.
WeaponsList InUse(int count, int id) {
  // `id` must be below `count`. Weapon 0 gives up its State but keeps its Status: it stays owned,
  // and exactly one weapon is in use.
  WeaponsList list = WeaponsList::FirstRun(count);
  list.Weapons[0].State = State::DontSelected;
  list.Weapons[id].Status = Status::Purchased;
  list.Weapons[id].State = State::Selected;
  return list;
}

class ShopTest : public MainSceneTest {
 protected:
  std::string FilePath() const { return ownDataDir.File("Weapons.json"); }
  void WriteCollection(const WeaponsList& list) { Write(FilePath(), list.ToJson()); }
  // Throws when the text is refused, since FromJson then holds an error string instead of a list.
  // Each use therefore also checks that the file on disk is valid.
  WeaponsList Stored() { return std::get<WeaponsList>(WeaponsList::FromJson(Read(FilePath()))); }
  // Looked up afresh on each call, so it finds the present shop after a reload; don't keep the
  // reference across one.
  Shop& shop() { return *FindObjectOfType<Shop>(); }
  WeaponButton& Weapon(int id) {
    return *shop().WeaponButtons.at(static_cast<std::size_t>(id))->GetComponent<WeaponButton>();
  }
  // Button objects carry the weapon's Name, so this path fits weapons that still have their
  // first-run name.
  std::string WeaponPath(int id) { return "Canvas/Shop/List/Content/Weapon " + std::to_string(id); }
  // The clip last given to the effects source, which tells an accepted purchase from a denied one.
  std::string EffectClip() { return FindObjectOfType<SoundManager>()->gameSound->clip; }
  void Reload() {
    control().Restart();
    Frames(2);
  }
};

TEST_F(ShopTest, FirstRunWritesTheCollectionByteForByte) {
  GameData::Shared().SetTotalWeaponsInGame1(3);
  Open();
  // Field order and the lack of spaces are part of the expectation. The prices are 400 times the
  // ID: 0, 400, 800. Weapon 0 starts owned and in use, which is why its price panel is hidden
  // below.
  EXPECT_EQ(Read(FilePath()),
            R"({"Weapons":[{"Sprite":"weapon_0","ID":0,"Name":"Weapon 0","Price":0,)"
            R"("DesiredLevel":-1,"State":1,"Status":1},{"Sprite":"weapon_1","ID":1,)"
            R"("Name":"Weapon 1","Price":400,"DesiredLevel":-1,"State":0,"Status":0},)"
            R"({"Sprite":"weapon_2","ID":2,"Name":"Weapon 2","Price":800,"DesiredLevel":-1,)"
            R"("State":0,"Status":0}]})");
  ASSERT_EQ(shop().WeaponButtons.size(), 3u);
  EXPECT_EQ(Weapon(0).image->color, shop().weaponSelectedColor);
  EXPECT_FALSE(Weapon(0).weaponPricePanel->gameObject().activeSelf());
  EXPECT_TRUE(Weapon(2).weaponPricePanel->gameObject().activeSelf());
  EXPECT_EQ(LabelAt(WeaponPath(2) + "/Price/Value"), "800");
  EXPECT_FALSE(PlayerPrefs::HasKey("SelectedWeaponID")) << "nothing chosen yet";
}

TEST_F(ShopTest, TheFileDecidesTheCountPricesAndLocksAndReadsBackAsWritten) {
  WeaponsList list = WeaponsList::FirstRun(5);
  list.Weapons[3].Price = 50;
  list.Weapons[4].DesiredLevel = 20;
  // The quotes must survive JSON escaping both ways, and they end up in the button's object path
  // too.
  list.Weapons[4].Name = "Golden \"Fang\"";
  WriteCollection(list);
  // Differs from the five records in the file, so a count of 5 after opening can come only from
  // the file.
  GameData::Shared().SetTotalWeaponsInGame1(8);
  PlayerPrefs::SetInt("BestHits", 10);
  // Enough stars to leave the lock as the one reason for a refusal; the ready-to-purchase colour
  // below confirms that the price is covered.
  PlayerPrefs::SetInt("TotalStars", 10000);
  Open();
  EXPECT_EQ(GameData::Shared().TotalWeaponsInGame1(), 5);
  EXPECT_EQ(shop().WeaponButtons.size(), 5u);
  EXPECT_EQ(Stored(), list) << "a round trip keeps every field";
  EXPECT_EQ(LabelAt(WeaponPath(3) + "/Price/Value"), "50");
  EXPECT_TRUE(Shown("Canvas/Shop/List/Content/Golden \"Fang\"/Lock"));
  EXPECT_EQ(LabelAt("Canvas/Shop/List/Content/Golden \"Fang\"/Lock/Value"), "20 lvl");
  EXPECT_EQ(Weapon(4).image->color, shop().weaponReadtyToPurchase) << "the colour ignores the lock";

  Click("Canvas/Shop/List/Content/Golden \"Fang\"");
  EXPECT_EQ(PlayerPrefs::GetInt("TotalStars"), 10000) << "locked: refused whatever the stars";
  EXPECT_EQ(Weapon(4).Status, Status::DontPurchased);
  EXPECT_EQ(EffectClip(), FindObjectOfType<SoundManager>()->purchaseDenied);
}

// The shop writes and reads the collection on every refresh, mostly the same
// one: texts and collections that differ in a single character or field, and
// a bad text between good ones, each come back as themselves.
TEST(WeaponsListTest, EachTextAndCollectionComesBackAsItselfWhateverCameBefore) {
  const WeaponsList first = WeaponsList::FirstRun(3);
  WeaponsList priced = first;
  priced.Weapons[2].Price = 900;  // "800" and "900": texts of one length
  const WeaponsList chosen = InUse(3, 1);
  WeaponsList changed = first;
  changed.Weapons[0].Name = "Weapon 9";
  // `first` returns after `priced`, and `chosen` comes twice running, so both going back to an
  // earlier value and repeating the last one are covered.
  for (const WeaponsList* list :
       std::vector<const WeaponsList*>{&first, &priced, &first, &chosen, &chosen, &changed}) {
    const std::string text = list->ToJson();
    // A copy must give the same text: the result depends on the field values, not on which object
    // is asked.
    EXPECT_EQ(text, WeaponsList(*list).ToJson());
    EXPECT_EQ(std::get<WeaponsList>(WeaponsList::FromJson(text)), *list) << text;
    std::string broken = text;
    // The closing brace becomes a bracket, so the broken text has the length of the good one and
    // differs in its last character alone.
    broken.back() = ']';
    EXPECT_TRUE(std::holds_alternative<std::string>(WeaponsList::FromJson(broken)));
  }
  EXPECT_NE(first.ToJson(), priced.ToJson());
  // Confirms the premise of the `priced` case: different texts that a comparison by length could
  // not tell apart.
  EXPECT_EQ(priced.ToJson().size(), first.ToJson().size());
}

// A starting balance and whether it should buy weapon 1, which costs 400.
struct Purchase {
  int stars;
  bool bought;
};

class PurchaseTest : public ShopTest, public ::testing::WithParamInterface<Purchase> {};

TEST_P(PurchaseTest, AStarTotalOfAtLeastThePriceBuysAndSelects) {
  PlayerPrefs::SetInt("TotalStars", GetParam().stars);
  Open();
  EXPECT_EQ(Weapon(1).image->color, GetParam().bought ? shop().weaponReadtyToPurchase
                                                      : shop().weaponDontPurchasedColor);
  // Taken after Open, because opening the scene may itself write the file.
  const std::string before = Read(FilePath());
  Click(WeaponPath(1));
  SoundManager& sound = *FindObjectOfType<SoundManager>();
  if (!GetParam().bought) {
    EXPECT_EQ(PlayerPrefs::GetInt("TotalStars"), GetParam().stars);
    EXPECT_EQ(Read(FilePath()), before);
    EXPECT_EQ(EffectClip(), sound.purchaseDenied);
    EXPECT_FALSE(PlayerPrefs::HasKey("SelectedWeaponID"));
    return;
  }
  // A balance of exactly 400 ends at 0, and 401 ends at 1.
  EXPECT_EQ(PlayerPrefs::GetInt("TotalStars"), GetParam().stars - 400);
  EXPECT_EQ(EffectClip(), sound.purchaseAccept);
  EXPECT_EQ(PlayerPrefs::GetInt("SelectedWeaponID"), 1);
  EXPECT_EQ(Weapon(1).image->color, shop().weaponSelectedColor);
  // Weapon 0 is still owned, so it takes the colour for not selected, not the one for not
  // purchased.
  EXPECT_EQ(Weapon(0).image->color, shop().weaponDontSelectedColor);
  EXPECT_EQ(LabelAt("Canvas/Menu/Stars"), std::to_string(GetParam().stars - 400));
  const WeaponsList stored = Stored();
  EXPECT_EQ(stored.Weapons[1].State, State::Selected);
  EXPECT_EQ(stored.Weapons[1].Status, Status::Purchased);
  EXPECT_EQ(stored.Weapons[0].State, State::DontSelected);

  Click(WeaponPath(0));
  EXPECT_EQ(PlayerPrefs::GetInt("SelectedWeaponID"), 0) << "an owned weapon is selected";
  EXPECT_EQ(PlayerPrefs::GetInt("TotalStars"), GetParam().stars - 400) << "for free";
}

// The price itself, one star above it and one below: 399 fails, so the comparison must be "at
// least", not "more than".
INSTANTIATE_TEST_SUITE_P(Price400, PurchaseTest,
                         ::testing::Values(Purchase{400, true}, Purchase{401, true},
                                           Purchase{399, false}));

struct BadFile {
  const char* what;
  std::string text;
};

// GoogleTest finds this by argument type and prints the case's name; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.what; }

class BadFileTest : public ShopTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFileTest, IsKeptAsBadAndTheShopStartsAfresh) {
  Write(FilePath(), GetParam().text);
  // Must exist before Open, since the complaint is logged while the scene is being opened.
  LogCapture log;
  Open();
  EXPECT_EQ(Read(FilePath() + ".bad"), GetParam().text) << "kept whole";
  EXPECT_EQ(Stored(), WeaponsList::FirstRun(GameData::kWeaponsInGame));
  const auto& lines = log.lines();
  // Exactly one line: a bad file is reported, but not again on later reads.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) {
                            return line.find("Weapons.json is unusable") != std::string::npos;
                          }),
            1);
}

// Weapon 0 is still selected from the first run, so the JSON is well formed but two records claim
// to be in use.
WeaponsList TwoSelected() {
  WeaponsList list = WeaponsList::FirstRun(3);
  list.Weapons[2].State = State::Selected;
  return list;
}

// The IDs run 0, 2, 2. A record's ID has to equal its place in the list.
WeaponsList WrongID() {
  WeaponsList list = WeaponsList::FirstRun(3);
  list.Weapons[1].ID = 2;
  return list;
}

// The cases go from text that does not parse, through well-formed lists that break a rule, to
// fields of the wrong type or range. 4294967296 is 2 to the 32nd, which would turn into a price of
// 0 if cut to 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Shop, BadFileTest,
    ::testing::Values(BadFile{"not JSON", "{\"Weapons\":[{\"Sprite\":"},
                      BadFile{"no records", R"({"Weapons":[]})"},
                      BadFile{"two in use", TwoSelected().ToJson()},
                      BadFile{"ID off its place", WrongID().ToJson()},
                      BadFile{"a state named", R"({"Weapons":[{"Sprite":"weapon_0","ID":0,)"
                                               R"("Name":"W","Price":0,"DesiredLevel":-1,)"
                                               R"("State":"Selected","Status":1}]})"},
                      BadFile{"a price past 32 bits",
                              R"({"Weapons":[{"Sprite":"weapon_0","ID":0,"Name":"W",)"
                              R"("Price":4294967296,"DesiredLevel":-1,"State":1,"Status":1}]})"}));

TEST_F(ShopTest, AfterClearProgressTheShopAndTheLauncherAgreeAndKeepEveryWeapon) {
  WriteCollection(InUse(6, 4));
  PlayerPrefs::SetInt("SelectedWeaponID", 4);
  Open();
  // Moves the choice back to weapon 0 in both the preference and the file. State changes while
  // Status stays, which is how weapon 4 remains owned.
  control().ClearProgress();
  Frames(2);
  EXPECT_EQ(PlayerPrefs::GetInt("SelectedWeaponID"), 0);
  const WeaponsList stored = Stored();
  EXPECT_EQ(stored.Weapons[0].State, State::Selected);
  EXPECT_EQ(stored.Weapons[4].State, State::DontSelected);
  EXPECT_EQ(stored.Weapons[4].Status, Status::Purchased) << "still owned";
  EXPECT_EQ(Weapon(0).image->color, shop().weaponSelectedColor);
}

TEST_F(ShopTest, AStoredChoiceOfAWeaponNotOwnedGivesWayToTheFile) {
  WriteCollection(InUse(6, 2));
  // Weapon 5 exists but is not purchased in this list, so the preference is corrected to 2 and the
  // file is left as it was.
  PlayerPrefs::SetInt("SelectedWeaponID", 5);
  Open();
  EXPECT_EQ(PlayerPrefs::GetInt("SelectedWeaponID"), 2);
  EXPECT_EQ(Stored(), InUse(6, 2));
}

TEST_F(ShopTest, GrandClearProgressDeletesTheFileAndTheNextBuildStartsFromWeaponZero) {
  WeaponsList list = WeaponsList::FirstRun(6);
  // Owned but not in use, so the comparison with a first-run list also proves that ownership is
  // wiped.
  list.Weapons[3].Status = Status::Purchased;
  WriteCollection(list);
  Open();
  control().GrandClearProgress();
  // Has to be checked before any frame runs, because the rebuilt scene writes a new file.
  EXPECT_FALSE(Files::Exists(FilePath())) << "gone before the reload";
  Frames(2);
  EXPECT_EQ(Stored(), WeaponsList::FirstRun(6)) << "the run keeps the file's count";
  EXPECT_EQ(PlayerPrefs::GetInt("SelectedWeaponID"), 0);
}

TEST_F(ShopTest, GrandClearProgressWithoutAFileCompletes) {
  Open();
  // Removes the file beforehand, so the full clear finds nothing to delete and must still finish
  // and rebuild the default collection.
  shop().DeleteWeaponData();
  control().GrandClearProgress();
  Frames(2);
  EXPECT_EQ(Stored(), WeaponsList::FirstRun(GameData::kWeaponsInGame));
  EXPECT_FALSE(PlayerPrefs::HasKey("TotalStars"));
}

}  // namespace
}  // namespace spindrop::testing
