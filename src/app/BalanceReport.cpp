/*
 * Turns a list of finished games into a text table and a JSON report. Both walk the same list from
 * Figures: SpreadOf collects one figure from the games that have a value for it, and Spread::Of
 * sorts the values and picks four of them. Endings are counted separately, in the order of
 * kGameEndings. A figure without any value shows as dashes in the table and as null in the JSON.
 */
#include "app/BalanceReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace spindrop {

namespace {

// The value at rank ceil(share * n) of the sorted values (1-based).
double NearestRank(const std::vector<double>& sorted, double share) {
  // Five values at share 0.9 give 4.5, so rank 5 and index 4. Four values at 0.5 give rank 2, so
  // the median is the lower middle value and not an average. The list must not be empty, as the
  // clamp needs an upper bound of at least 1.
  const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

std::string Number(double value, bool fractional) {
  char text[32];
  std::snprintf(text, sizeof text, fractional ? "%.2f" : "%.0f", value);
  return text;
}

// The skill as given, without trailing zeros: "1", "0.3".
std::string SkillText(float skill) {
  char text[32];
  // Six significant digits hide the float's inexactness: 0.3 held as a float would otherwise show
  // further digits once widened to double.
  std::snprintf(text, sizeof text, "%g", static_cast<double>(skill));
  return text;
}

const char* JsonKey(GameEnding ending) {
  for (const GameEndingNames& names : kGameEndings)
    if (names.ending == ending) return names.key;
  return "";
}

std::string Row(const std::string& name, const std::vector<std::string>& cells) {
  char text[128];
  std::string row;
  // The widths are minimums: a longer name or cell is not cut to its column but pushes the rest of
  // the row to the right.
  std::snprintf(text, sizeof text, "%-16s", name.c_str());
  row += text;
  for (const std::string& cell : cells) {
    std::snprintf(text, sizeof text, "%8s", cell.c_str());
    row += text;
  }
  return row + "\n";
}

}  // namespace

std::optional<Spread> Spread::Of(std::vector<double> values) {
  // NearestRank, front and back all need at least one value.
  if (values.empty()) return std::nullopt;
  std::sort(values.begin(), values.end());
  return Spread{values.front(), NearestRank(values, 0.5), NearestRank(values, 0.9), values.back()};
}

BalanceReport::BalanceReport(Setup setup, std::vector<GameResult> games, double wallSeconds)
    : setup_(setup), games_(std::move(games)), wallSeconds_(wallSeconds) {}

const std::vector<BalanceReport::Figure>& BalanceReport::Figures() {
  // Built on the first call and kept, so the returned reference stays valid. The second text of
  // each entry is its key in the JSON, and the flag asks for two decimals in the table.
  static const std::vector<Figure> figures = {
      {"score", "score", false, [](const GameResult& game) { return game.score; }},
      {"level reached", "level", false, [](const GameResult& game) { return game.level; }},
      {"bosses beaten", "bossesBeaten", false,
       [](const GameResult& game) { return game.bossesBeaten; }},
      {"stars collected", "starsCollected", false,
       [](const GameResult& game) { return game.starsCollected; }},
      // A game lost on its first throw hit nothing: it has no ratio.
      {"throws per hit", "throwsPerHit", true,
       [](const GameResult& game) -> std::optional<double> {
         if (game.hits == 0) return std::nullopt;
         // The cast keeps the fraction: 7 throws and 2 hits give 3.5, where whole numbers would
         // give 3.
         return static_cast<double>(game.throws) / game.hits;
       }},
  };
  return figures;
}

std::optional<Spread> BalanceReport::SpreadOf(const Figure& figure) const {
  std::vector<double> values;
  // Games without a value are left out rather than counted as zero, so a figure's spread may rest
  // on fewer games than the report names.
  for (const GameResult& game : games_)
    if (const std::optional<double> value = figure.of(game)) values.push_back(*value);
  return Spread::Of(std::move(values));
}

std::string BalanceReport::GamesText() const {
  const std::size_t count = games_.size();
  // Takes the seeds to be consecutive: 3 games from seed 5 end at 7. With no games, count - 1
  // would wrap around, so the first seed stands in.
  const std::uint32_t last = setup_.firstSeed + static_cast<std::uint32_t>(count ? count - 1 : 0);
  return std::to_string(count) + (count == 1 ? " game" : " games") + ", seed" +
         (count == 1 ? " " + std::to_string(setup_.firstSeed)
                     : "s " + std::to_string(setup_.firstSeed) + " to " + std::to_string(last));
}

std::string BalanceReport::PlayerText() const {
  return "bot skill " + SkillText(setup_.botSkill) + ", up to " +
         Number(setup_.secondsPerGame, false) + " s each";
}

std::vector<int> BalanceReport::Scores() const {
  std::vector<int> scores;
  for (const GameResult& game : games_) scores.push_back(game.score);
  return scores;
}

int BalanceReport::GamesEndedBy(GameEnding ending) const {
  return static_cast<int>(
      std::count_if(games_.begin(), games_.end(),
                    [ending](const GameResult& game) { return game.ending == ending; }));
}

std::string BalanceReport::Table() const {
  std::string table = "balance: " + Heading() + "\n\n";
  table += Row("", {"min", "median", "p90", "max"});
  for (const Figure& figure : Figures()) {
    const std::optional<Spread> spread = SpreadOf(figure);
    if (!spread) {
      table += Row(figure.name, {"-", "-", "-", "-"});
      continue;
    }
    table += Row(figure.name,
                 {Number(spread->min, figure.fractional), Number(spread->median, figure.fractional),
                  Number(spread->p90, figure.fractional), Number(spread->max, figure.fractional)});
  }
  table += "\n" + Row("ended by", {"games", "share"});
  for (const GameEndingNames& names : kGameEndings) {
    const int count = GamesEndedBy(names.ending);
    // Each share is rounded on its own, so the column need not add up to 100: three endings with
    // one game each show 33% three times.
    const double share = games_.empty() ? 0.0 : 100.0 * count / static_cast<double>(games_.size());
    table += Row(names.name, {std::to_string(count), Number(share, false) + "%"});
  }
  return table;
}

nlohmann::ordered_json BalanceReport::Json() const {
  // This type keeps keys in the order they are added, so the order of the assignments is the order
  // in the output.
  nlohmann::ordered_json json;
  json["games"] = games_.size();
  json["firstSeed"] = setup_.firstSeed;
  json["botSkill"] = setup_.botSkill;
  json["secondsPerGame"] = setup_.secondsPerGame;
  json["wallSeconds"] = wallSeconds_;
  json["gamesPerSecond"] =
      wallSeconds_ > 0.0 ? static_cast<double>(games_.size()) / wallSeconds_ : 0.0;
  for (const Figure& figure : Figures()) {
    const std::optional<Spread> spread = SpreadOf(figure);
    // The values go out unrounded, unlike in the table. The key is written even without a spread,
    // so readers find the same keys in every report.
    json[figure.key] = spread ? nlohmann::ordered_json{{"min", spread->min},
                                                       {"median", spread->median},
                                                       {"p90", spread->p90},
                                                       {"max", spread->max}}
                              : nlohmann::ordered_json();
  }
  nlohmann::ordered_json endings = nlohmann::ordered_json::object();
  for (const GameEndingNames& names : kGameEndings) endings[names.key] = GamesEndedBy(names.ending);
  json["endedBy"] = endings;
  // Made an array explicitly, so that a report without games holds an empty list and not null.
  nlohmann::ordered_json each = nlohmann::ordered_json::array();
  for (const GameResult& game : games_)
    each.push_back({{"seed", game.seed},
                    {"score", game.score},
                    {"level", game.level},
                    {"bossesBeaten", game.bossesBeaten},
                    {"starsCollected", game.starsCollected},
                    {"throws", game.throws},
                    {"hits", game.hits},
                    {"endedBy", JsonKey(game.ending)}});
  json["perGame"] = each;
  return json;
}

}  // namespace spindrop
