#pragma once

#include <cstdint>
#include <iosfwd>

#include "app/HeadlessRunner.h"
#include "platform/scene/Ref.h"

namespace spindrop {

class GameControl;

// How a game of the balance report ended: a throw failed on a target's
// obstacle or on a weapon stuck in it, a target reached the bottom line, or
// the time limit ran out first.
enum class GameEnding { Obstacle, StuckWeapon, BottomLine, TimeLimit };
// Each ending in the order the report lists them, with its name in the table
// and its key in the JSON report.
struct GameEndingNames {
  GameEnding ending;
  const char* name;
  const char* key;
};
inline constexpr GameEndingNames kGameEndings[] = {
    {GameEnding::Obstacle, "obstacle", "obstacle"},
    {GameEnding::StuckWeapon, "stuck weapon", "stuckWeapon"},
    {GameEnding::BottomLine, "bottom line", "bottomLine"},
    {GameEnding::TimeLimit, "time limit", "timeLimit"},
};

// What one game came to.
struct GameResult {
  std::uint32_t seed = 0;
  int score = 0;  // targets destroyed
  int level = 0;  // the level the game stood at when it ended
  int bossesBeaten = 0;
  int starsCollected = 0;
  // At ordinary targets: the game counts no hits on a boss, so the throws at
  // one are left out too.
  int throws = 0;
  int hits = 0;
  GameEnding ending = GameEnding::TimeLimit;

  bool operator==(const GameResult&) const = default;
};

// One game of the balance report: the autoplayer plays the main scene from a
// fresh data folder until the game is lost or the run's time limit ends it.
class BalanceGame : public HeadlessRunner {
 public:
  // Plays the game the options give (seed, time limit, bot skill) in a data
  // folder of its own, removed afterwards. Throws std::runtime_error when the
  // game cannot run or its store lost writes.
  static GameResult Play(LaunchOptions options);

 private:
  BalanceGame(LaunchOptions options, std::ostream& out, std::ostream& err);

  void StepEngine() override;
  // Notes the throws of the frame that went at a boss.
  void CountBossThrows();
  bool GameOver() const override { return lost_; }
  // The failed throw's weapon falls for half a second before the game is
  // lost: what it struck is noted while it falls.
  void NoteFailedThrow();
  GameResult Result() const;

  Ref<GameControl> control_;
  bool lost_ = false;
  bool struckStuckWeapon_ = false;
  int throwsSeen_ = 0;
  int bossThrows_ = 0;
};

}  // namespace spindrop
