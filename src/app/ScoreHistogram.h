#pragma once

#include <string>
#include <vector>

namespace spindrop {

class BalanceReport;

// The picture of how a balance run's scores spread: a bar for each band of
// scores, as tall as the games that ended in it, with the median marked,
// drawn by the game's own renderer in the game's look.
class ScoreHistogram {
 public:
  static constexpr const char* kFileName = "score-histogram.png";
  static constexpr int kMostBands = 10;

  // A band of scores, low to high (both included), and its games.
  struct Band {
    int low;
    int high;
    int games;
  };
  // Bands of one round width (1, 2, 5, 10, 20, ...) from 0 up to the best
  // score, no more than kMostBands of them.
  static std::vector<Band> Bands(const std::vector<int>& scores);
  // The step of the games axis, 1, 2, 5, 10, ...: the tallest bar stands
  // within five of them.
  static int GamesStep(int mostGames);

  // Draws the picture and saves it as kFileName in the folder (made if
  // needed). Throws std::runtime_error when it cannot.
  static void Save(const BalanceReport& report, const std::string& folder);
};

}  // namespace spindrop
