#pragma once

#include <iosfwd>
#include <map>
#include <string>

#include "app/BalanceReport.h"
#include "app/LaunchOptions.h"

namespace spindrop {

// --balance N: plays N games with the autoplayer, one after another, each from
// a fresh start with its own seed (--seed, --seed + 1, ...), so no game depends
// on another; shows how far it has come, then prints the table and writes the
// JSON report and the score histogram when asked.
class BalanceRunner {
 public:
  static constexpr double kDefaultGameSeconds = 600.0;

  BalanceRunner(LaunchOptions options, std::ostream& out, std::ostream& err);

  // The exit code: 0, or 1 when a game could not be played or the report or
  // the picture could not be written.
  int Run();
  // Plays the games; the progress line goes to the error stream unless quiet.
  // Throws std::runtime_error when a game cannot be played.
  BalanceReport PlayGames();

 private:
  void ShowProgress(int done, double wallSeconds) const;
  // Each distinct warning or error the games logged, once, with the number of
  // games that logged it.
  void ShowLoggedLines() const;
  bool WriteReport(const BalanceReport& report) const;
  bool SavePicture(const BalanceReport& report) const;

  LaunchOptions options_;
  std::ostream& out_;
  std::ostream& err_;
  const bool errIsTerminal_;
  std::map<std::string, int> loggedLines_;
};

}  // namespace spindrop
