/*
 * Checks how game scores are sorted into equal bands, how the games axis is stepped, and what the
 * saved picture holds. The band and axis tests are plain sums on small inputs. The picture tests
 * go through the disk: a report is built from game results, saved into a temporary folder, then
 * loaded again with SDL_image and judged by its size and by how many pixels have the bars' colour.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "AppTestScene.h"
#include "app/BalanceReport.h"
#include "app/ScoreHistogram.h"

namespace spindrop {
namespace {

struct BandCase {
  std::vector<int> scores;
  int width;  // of every band
  int bands;
  // Pins the upper edge: for 0, 49, 50, 95 and 99 the top band is 90 to 99 and holds two games.
  int lastGames;  // in the highest band
};

void PrintTo(const BandCase& band, std::ostream* os) {
  *os << band.scores.size() << " scores, bands of " << band.width;
}

class BandsTest : public ::testing::TestWithParam<BandCase> {};

// Bands must start at 0, touch without gaps and hold each game once. A lone score of 10 gives
// width 2 and six bands, 0-1 up to 10-11, so the best score falls inside the last one.
TEST_P(BandsTest, RoundWidthsFromZeroToTheBestScore) {
  const auto bands = ScoreHistogram::Bands(GetParam().scores);
  ASSERT_EQ(static_cast<int>(bands.size()), GetParam().bands);
  int games = 0;
  for (std::size_t i = 0; i < bands.size(); ++i) {
    EXPECT_EQ(bands[i].low, static_cast<int>(i) * GetParam().width);
    EXPECT_EQ(bands[i].high, bands[i].low + GetParam().width - 1);
    games += bands[i].games;
  }
  EXPECT_EQ(games, static_cast<int>(GetParam().scores.size())) << "every game in one band";
  EXPECT_EQ(bands.back().games, GetParam().lastGames);
}

INSTANTIATE_TEST_SUITE_P(Scores, BandsTest,
                         ::testing::Values(BandCase{{0, 0}, 1, 1, 2},
                                           BandCase{{3, 1, 3, 9}, 1, 10, 1},
                                           BandCase{{10}, 2, 6, 1},
                                           BandCase{{0, 49, 50, 95, 99}, 10, 10, 2},
                                           BandCase{{140, 16, 0}, 20, 8, 1}));

// With 30 games a step of 5 would need six steps, so 10 is expected; 51 needs six steps of 10, so
// 20. No games at all still gives 1, not 0.
TEST(ScoreHistogramTest, TheGamesAxisStandsInAtMostFiveRoundSteps) {
  for (const auto& [most, step] : std::vector<std::pair<int, int>>{
           {0, 1}, {1, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 5}, {30, 10}, {51, 20}})
    EXPECT_EQ(ScoreHistogram::GamesStep(most), step) << most;
}

int BarPixels(SDL_Surface* picture) {
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
  int count = 0;
  const auto* pixels = static_cast<const Uint8*>(rgb->pixels);
  for (int y = 0; y < rgb->h; ++y)
    for (int x = 0; x < rgb->w; ++x) {
      // Rows are reached through the pitch, which may be larger than four bytes times the width.
      const Uint8* p = pixels + y * rgb->pitch + x * 4;
      if (p[0] > 240 && p[1] > 190 && p[1] < 225 && p[2] < 70) ++count;
    }
  SDL_FreeSurface(rgb);
  return count;
}

TEST(ScoreHistogramTest, SavesAPictureWithItsBars) {
  TempFolder folder;
  std::vector<GameResult> games(8);
  // Scores run 0, 7, 14 and round again, so the eight games split three, three and two.
  for (std::size_t i = 0; i < games.size(); ++i) games[i].score = static_cast<int>(i % 3) * 7;
  ScoreHistogram::Save(BalanceReport({1, 1.0f, 60.0}, games, 1.0), folder / "shots");

  SDL_Surface* picture = IMG_Load((folder / "shots/score-histogram.png").c_str());
  ASSERT_NE(picture, nullptr) << IMG_GetError();
  EXPECT_EQ(picture->w, 720);
  EXPECT_EQ(picture->h, 1280);
  // Three bars, each at least a bar's width wide and a few games tall.
  EXPECT_GT(BarPixels(picture), 3 * 40 * 100);
  SDL_FreeSurface(picture);
}

TEST(ScoreHistogramTest, AFolderThatCannotBeMadeIsAnError) {
  TempFolder folder;
  // A plain file already holds the name, so no folder can be made there.
  std::ofstream(folder / "taken") << "a file";
  EXPECT_THROW(
      ScoreHistogram::Save(BalanceReport({1, 1.0f, 60.0}, {GameResult{}}, 1.0), folder / "taken"),
      std::runtime_error);
}

}  // namespace
}  // namespace spindrop
