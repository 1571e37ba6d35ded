/*
 * Plays the games of a balance run one after another and turns them into a table, an optional JSON
 * report and an optional picture. PlayGames gathers the results and, on the side, counts in
 * loggedLines_ how many games logged each warning or error. Run must therefore call it before
 * ShowLoggedLines, which prints those counts to the error stream. Results go to the output stream,
 * while progress and failures go to the error stream.
 */
#include "app/BalanceRunner.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <ostream>
#include <set>
#include <stdexcept>

#include "app/ScoreHistogram.h"
#include "platform/common/Log.h"
#include "platform/storage/Files.h"

namespace spindrop {

namespace {

constexpr int kProgressBarWidth = 30;

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool IsWarningOrError(const std::string& line) {
  return line.starts_with("[warning]") || line.starts_with("[error]") ||
         line.starts_with("[critical]");
}

}  // namespace

BalanceRunner::BalanceRunner(LaunchOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)),
      out_(out),
      err_(err),
      errIsTerminal_(&err == &std::cerr && isatty(STDERR_FILENO)) {
  // Filling in the default here gives every game's copy of the options a limit, and lets PlayGames
  // dereference seconds without a test.
  if (!options_.seconds) options_.seconds = kDefaultGameSeconds;
}

int BalanceRunner::Run() {
  try {
    const BalanceReport report = PlayGames();
    ShowLoggedLines();
    out_ << report.Table();
    const bool reported = WriteReport(report);
    // SavePicture stands first so that it runs even when the report failed; with the operands
    // swapped, one failure would hide the other.
    return SavePicture(report) && reported ? 0 : 1;
  } catch (const std::exception& error) {
    err_ << "spindrop: a balance game could not be played: " << error.what() << "\n";
    return 1;
  }
}

BalanceReport BalanceRunner::PlayGames() {
  const auto start = std::chrono::steady_clock::now();
  std::vector<GameResult> games;
  for (int i = 0; i < options_.balanceGames; ++i) {
    LaunchOptions game = options_;
    game.seed = options_.seed + static_cast<std::uint32_t>(i);
    // Made anew in each pass, so the lines read below belong to this game alone.
    const LogCapture log;
    games.push_back(BalanceGame::Play(game));
    // The set folds repeats within one game: a warning logged 40 times in a game adds 1 to its
    // count, so the counts are games, not lines.
    const std::set<std::string> lines(log.lines().begin(), log.lines().end());
    for (const std::string& line : lines)
      if (IsWarningOrError(line)) ++loggedLines_[line];
    ShowProgress(i + 1, SecondsSince(start));
  }
  const BalanceReport::Setup setup{options_.seed, options_.botSkill, *options_.seconds};
  return BalanceReport(setup, std::move(games), SecondsSince(start));
}

void BalanceRunner::ShowProgress(int done, double wallSeconds) const {
  if (options_.quiet) return;
  // Whole-number tenths: of 50 games, the 5th moves the value from 0 to 1 and prints, while the
  // 6th stays at 1 and is skipped. With ten games or fewer, each one prints.
  const int total = options_.balanceGames;
  // A terminal redraws one bar in place; a log or a pipe gets a line a tenth.
  if (!errIsTerminal_ && done != total && done * 10 / total == (done - 1) * 10 / total) return;
  // Rounded down, so the bar is full only at the last game: 7 of 50 gives 30 * 7 / 50 = 4 marks
  // and 26 dots.
  const int filled = kProgressBarWidth * done / total;
  char line[160];
  std::snprintf(line, sizeof line, "balance [%s%s] %d/%d games, %.1f games/s",
                std::string(static_cast<std::size_t>(filled), '#').c_str(),
                std::string(static_cast<std::size_t>(kProgressBarWidth - filled), '.').c_str(),
                done, total, wallSeconds > 0.0 ? done / wallSeconds : 0.0);
  if (errIsTerminal_) err_ << '\r';
  err_ << line << (done == total || !errIsTerminal_ ? "\n" : "") << std::flush;
}

void BalanceRunner::ShowLoggedLines() const {
  for (const auto& [line, games] : loggedLines_)
    err_ << line << " (in " << games << " of " << options_.balanceGames << " games)\n";
}

bool BalanceRunner::WriteReport(const BalanceReport& report) const {
  if (options_.reportPath.empty()) return true;
  if (Files::WriteAll(options_.reportPath, report.Json().dump(2) + "\n")) return true;
  err_ << "spindrop: cannot write the report " << options_.reportPath << "\n";
  return false;
}

bool BalanceRunner::SavePicture(const BalanceReport& report) const {
  if (options_.screenshotDir.empty()) return true;
  try {
    ScoreHistogram::Save(report, options_.screenshotDir);
    return true;
  } catch (const std::exception& error) {
    err_ << "spindrop: " << error.what() << "\n";
    return false;
  }
}

}  // namespace spindrop
