/*
 * Plays real but short balance runs and checks that they repeat exactly, that skill shows in the
 * scores, and that progress, report and picture come out. Play hands back the report for tests
 * that compare figures, while Run is used where the printed text, the files or the exit code
 * matter. Seeds count up by one from the first, which lets games of different runs be paired.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "AppTestScene.h"
#include "app/BalanceRunner.h"

namespace spindrop {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

LaunchOptions Balance(int games, double seconds, float skill, std::uint32_t seed = 1) {
  LaunchOptions options;
  options.balanceGames = games;
  options.seconds = seconds;
  options.botSkill = skill;
  options.seed = seed;
  // Quiet unless a test asks otherwise, so progress lines stay out of the error stream.
  options.quiet = true;
  return options;
}

BalanceReport Play(const LaunchOptions& options) {
  std::ostringstream out, err;
  return BalanceRunner(options, out, err).PlayGames();
}

double TotalScore(const BalanceReport& report) {
  double total = 0.0;
  for (int score : report.Scores()) total += score;
  return total;
}

TEST(BalanceRunnerTest, TheSameBalanceTwiceGivesTheSameTable) {
  const LaunchOptions options = Balance(4, 30.0, 0.5f, 3);
  std::ostringstream first, second, err;
  ASSERT_EQ(BalanceRunner(options, first, err).Run(), 0) << err.str();
  ASSERT_EQ(BalanceRunner(options, second, err).Run(), 0) << err.str();
  EXPECT_THAT(first.str(), HasSubstr("4 games, seeds 3 to 6, bot skill 0.5, up to 30 s each"));
  // The texts match to the letter only if nothing measured by the clock, such as games per second,
  // gets into the table.
  EXPECT_EQ(first.str(), second.str());
}

// Each game is its own: the third game of a run from seed 3 is the game a run
// from seed 5 starts with.
TEST(BalanceRunnerTest, EachGameDependsOnItsSeedAlone) {
  const BalanceReport run = Play(Balance(3, 30.0, 0.5f, 3));
  const BalanceReport alone = Play(Balance(1, 30.0, 0.5f, 5));
  ASSERT_EQ(run.games().size(), 3u);
  // The run used seeds 3, 4 and 5, so index 2 holds seed 5.
  EXPECT_EQ(run.games()[2], alone.games()[0]);
  // Two games in which nothing happened would be equal as well, so some throws are required.
  EXPECT_GT(run.games()[2].throws, 0) << "the bot played";
}

// Short games are enough to tell a clumsy player from the planner's best.
TEST(BalanceRunnerTest, ALowSkillScoresLowerThanTheBest) {
  // Both runs use seeds 1 to 50, so skill is the one setting that differs between them.
  const BalanceReport best = Play(Balance(50, 20.0, 1.0f));
  const BalanceReport clumsy = Play(Balance(50, 20.0, 0.3f));
  // Asks for a gap of more than a fifth, so a slight difference in the totals does not pass.
  EXPECT_LT(TotalScore(clumsy), 0.8 * TotalScore(best));
  const auto median = [](const BalanceReport& report) {
    const std::vector<int> scores = report.Scores();
    // Copies the whole scores into the doubles that Spread takes. With 50 games the list is not
    // empty, so there is a spread to read.
    return Spread::Of({scores.begin(), scores.end()})->median;
  };
  EXPECT_LT(median(clumsy), median(best));
  EXPECT_GT(
      clumsy.GamesEndedBy(GameEnding::Obstacle) + clumsy.GamesEndedBy(GameEnding::StuckWeapon),
      best.GamesEndedBy(GameEnding::Obstacle) + best.GamesEndedBy(GameEnding::StuckWeapon))
      << "its slips fail throws";
}

TEST(BalanceRunnerTest, ShowsProgressThenWritesTheReportAndThePicture) {
  TempFolder folder;
  // Three seconds are meant to be too short for a game to be lost, so both must end by the time
  // limit.
  LaunchOptions options = Balance(2, 3.0, 1.0f);
  options.quiet = false;
  options.reportPath = folder / "balance.json";
  // This folder does not exist yet; the runner has to make it for the picture.
  options.screenshotDir = folder / "shots";
  std::ostringstream out, err;
  ASSERT_EQ(BalanceRunner(options, out, err).Run(), 0) << err.str();
  EXPECT_THAT(err.str(), HasSubstr("1/2 games"));
  EXPECT_THAT(err.str(), HasSubstr("2/2 games"));
  EXPECT_THAT(err.str(), HasSubstr(" games/s\n"));
  EXPECT_THAT(out.str(), HasSubstr("time limit             2    100%"));

  std::ifstream file(options.reportPath);
  const auto report = nlohmann::json::parse(file);
  EXPECT_EQ(report["games"], 2);
  EXPECT_EQ(report["endedBy"]["timeLimit"], 2);
  EXPECT_TRUE(std::filesystem::exists(folder / "shots/score-histogram.png"));
}

TEST(BalanceRunnerTest, QuietShowsNoProgressAndAnUnwritableReportFails) {
  TempFolder folder;
  LaunchOptions options = Balance(1, 1.0, 1.0f);
  // No folder is made for the report, so writing it fails and the exit code is 1.
  options.reportPath = folder / "no/such/folder/balance.json";
  std::ostringstream out, err;
  EXPECT_EQ(BalanceRunner(options, out, err).Run(), 1);
  EXPECT_THAT(err.str(), Not(HasSubstr("games/s")));
  EXPECT_THAT(err.str(), HasSubstr("cannot write the report"));
  EXPECT_THAT(out.str(), HasSubstr("balance: 1 game")) << "the table still shows";
}

}  // namespace
}  // namespace spindrop
