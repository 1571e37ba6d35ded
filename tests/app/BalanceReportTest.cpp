/*
 * Checks how finished games are summed up as spreads and shown as a text table and as JSON. A
 * spread takes its figures by nearest rank, so each of them is a value that occurs in the input.
 * The report tests share four made-up games whose figures can be worked out by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/BalanceReport.h"

namespace spindrop {
namespace {

using ::testing::HasSubstr;

struct SpreadCase {
  std::vector<double> values;
  Spread spread;
};

// GoogleTest finds this through the argument's type and uses it to print the parameter instead of
// its raw bytes.
void PrintTo(const SpreadCase& values, std::ostream* os) { *os << values.values.size() << " values"; }

class SpreadTest : public ::testing::TestWithParam<SpreadCase> {};

// Nearest rank: the median of an even count is the lower middle value.
TEST_P(SpreadTest, TakesEachFigureByNearestRank) {
  const std::optional<Spread> spread = Spread::Of(GetParam().values);
  ASSERT_TRUE(spread);
  EXPECT_EQ(spread->min, GetParam().spread.min);
  EXPECT_EQ(spread->median, GetParam().spread.median);
  EXPECT_EQ(spread->p90, GetParam().spread.p90);
  EXPECT_EQ(spread->max, GetParam().spread.max);
}

// The rank is the share of the count, rounded up. Ten values give ranks 5 and 9. Four give 2 and
// 3.6, so 4, which makes p90 the maximum. Eleven give 6 and 10, so the lone 100 shows in the
// maximum only.
INSTANTIATE_TEST_SUITE_P(
    Values, SpreadTest,
    ::testing::Values(SpreadCase{{7}, {7, 7, 7, 7}},
                      SpreadCase{{10, 1, 9, 2, 8, 3, 7, 4, 6, 5}, {1, 5, 9, 10}},
                      SpreadCase{{4, 1, 3, 2}, {1, 2, 4, 4}},
                      SpreadCase{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100}, {0, 0, 0, 100}}));

TEST(SpreadTest, NoValuesHaveNoSpread) { EXPECT_FALSE(Spread::Of({})); }

// Derives the remaining figures from the score by whole division: a score of 31 gives level 3, 3
// bosses and 15 stars.
GameResult Game(std::uint32_t seed, int score, int throws, int hits, GameEnding ending) {
  GameResult game;
  game.seed = seed;
  game.score = score;
  game.level = score / 10;
  game.bossesBeaten = score / 10;
  game.starsCollected = score / 2;
  game.throws = throws;
  game.hits = hits;
  game.ending = ending;
  return game;
}

// Sorted, the scores are 0, 12, 20 and 31, so the median is the second, 12, and p90 the fourth,
// 31. The ratios of throws to hits are 30/24 = 1.25, 40/40 = 1.00 and 33/30 = 1.10; the game of
// seed 6 has no hit to divide by.
BalanceReport FourGames() {
  return BalanceReport(
      {5, 0.3f, 60.0},
      {Game(5, 12, 30, 24, GameEnding::BottomLine), Game(6, 0, 1, 0, GameEnding::Obstacle),
       Game(7, 31, 40, 40, GameEnding::StuckWeapon), Game(8, 20, 33, 30, GameEnding::BottomLine)},
      2.0);
}

TEST(BalanceReportTest, TableShowsTheSpreadsAndTheEndings) {
  const std::string table = FourGames().Table();
  EXPECT_THAT(table, HasSubstr("balance: 4 games, seeds 5 to 8, bot skill 0.3, up to 60 s each\n"));
  EXPECT_THAT(table, HasSubstr("score                  0      12      31      31\n"));
  EXPECT_THAT(table, HasSubstr("level reached          0       1       3       3\n"));
  // The game lost on its first throw has no ratio: three games count.
  EXPECT_THAT(table, HasSubstr("throws per hit      1.00    1.10    1.25    1.25\n"));
  EXPECT_THAT(table, HasSubstr("obstacle               1     25%\n"));
  EXPECT_THAT(table, HasSubstr("stuck weapon           1     25%\n"));
  EXPECT_THAT(table, HasSubstr("bottom line            2     50%\n"));
  EXPECT_THAT(table, HasSubstr("time limit             0      0%\n"));
}

TEST(BalanceReportTest, JsonHoldsTheSameFiguresAndEveryGame) {
  const nlohmann::ordered_json json = FourGames().Json();
  EXPECT_EQ(json["games"], 4);
  EXPECT_EQ(json["firstSeed"], 5);
  EXPECT_EQ(json["gamesPerSecond"], 2.0);
  EXPECT_EQ(json["score"]["median"], 12.0);
  EXPECT_EQ(json["throwsPerHit"]["max"], 1.25);
  // An ending that no game had is still listed, with 0.
  EXPECT_EQ(json["endedBy"],
            (nlohmann::ordered_json{
                {"obstacle", 1}, {"stuckWeapon", 1}, {"bottomLine", 2}, {"timeLimit", 0}}));
  ASSERT_EQ(json["perGame"].size(), 4u);
  // Games keep the order they were given in, so index 2 is seed 7.
  EXPECT_EQ(json["perGame"][2]["seed"], 7);
  EXPECT_EQ(json["perGame"][2]["endedBy"], "stuckWeapon");
  EXPECT_EQ(json["perGame"][2]["throws"], 40);
}

TEST(BalanceReportTest, GamesWithoutAnyHitShowNoRatio) {
  const BalanceReport report({1, 1.0f, 600.0}, {Game(1, 0, 1, 0, GameEnding::Obstacle)}, 0.5);
  EXPECT_THAT(report.Table(), HasSubstr("balance: 1 game, seed 1, bot skill 1, up to 600 s each"));
  EXPECT_THAT(report.Table(), HasSubstr("throws per hit         -       -       -       -\n"));
  // A missing ratio is null in JSON and a dash in the table, so it can't be mistaken for a ratio
  // of 0.
  EXPECT_TRUE(report.Json()["throwsPerHit"].is_null());
}

}  // namespace
}  // namespace spindrop
