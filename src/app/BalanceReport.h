#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/BalanceGame.h"

namespace spindrop {

// How a figure spread over the games, each by nearest rank: every one is a
// value some game had.
struct Spread {
  double min = 0.0;
  double median = 0.0;
  double p90 = 0.0;
  double max = 0.0;

  // None for no values.
  static std::optional<Spread> Of(std::vector<double> values);
};

// What a balance run's games came to, for people (the table) and for tools
// (the JSON report).
class BalanceReport {
 public:
  struct Setup {
    std::uint32_t firstSeed = 0;
    float botSkill = 1.0f;
    double secondsPerGame = 0.0;
  };

  BalanceReport(Setup setup, std::vector<GameResult> games, double wallSeconds);

  // A heading line, the spread of score, level, bosses, stars and throws per
  // hit, and how many games ended which way. The same games give the same
  // table: the time they took is not in it.
  std::string Table() const;
  // The setup, the wall time, the spreads, the endings and every game.
  nlohmann::ordered_json Json() const;

  const Setup& setup() const { return setup_; }
  const std::vector<GameResult>& games() const { return games_; }
  // "50 games, seeds 1 to 50", "bot skill 1, up to 600 s each", and the two
  // joined with a comma.
  std::string GamesText() const;
  std::string PlayerText() const;
  std::string Heading() const { return GamesText() + ", " + PlayerText(); }
  std::vector<int> Scores() const;
  int GamesEndedBy(GameEnding ending) const;

 private:
  struct Figure {
    const char* name;  // in the table
    const char* key;   // in the JSON report
    bool fractional;
    std::function<std::optional<double>(const GameResult&)> of;  // none: the game has none
  };
  static const std::vector<Figure>& Figures();
  std::optional<Spread> SpreadOf(const Figure& figure) const;

  Setup setup_;
  std::vector<GameResult> games_;
  double wallSeconds_;
};

}  // namespace spindrop
