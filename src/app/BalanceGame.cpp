/*
 * Plays one headless autoplayer game and reduces it to a GameResult. Play fixes the options and
 * runs the game. After each engine step, StepEngine notes what can't be read off at the end, the
 * throws at bosses and what a failed throw struck, and sets the flag that GameOver returns. Result
 * combines these notes with the run counters and the controller's last values.
 */
#include "app/BalanceGame.h"

#include <sstream>
#include <stdexcept>

#include "app/ScratchFolder.h"
#include "gameflow/GameControl.h"
#include "platform/common/RunCounters.h"
#include "platform/scene/Component.h"
#include "targets/EnemySpawner.h"
#include "weapons/Weapon.h"

namespace spindrop {

BalanceGame::BalanceGame(LaunchOptions options, std::ostream& out, std::ostream& err)
    : HeadlessRunner(std::move(options), out, err) {}

namespace {

// The run's error lines without the program's own prefix, on one line.
std::string Reason(std::string lines) {
  // For instance, "spindrop: a", an empty line and "b" become "a; b".
  std::string reason;
  std::istringstream in(lines);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("spindrop: ")) line.erase(0, 10);
    if (line.empty()) continue;
    if (!reason.empty()) reason += "; ";
    reason += line;
  }
  return reason;
}

}  // namespace

GameResult BalanceGame::Play(LaunchOptions options) {
  // Declared before the game, so it is destroyed after the game that was given its path.
  const ScratchFolder folder;
  options.dataDir = folder.path();
  // A fresh store plays the same in memory as on disk, and a fifth faster
  // without a commit to disk at every write.
  options.memoryPrefs = true;
  options.headless = true;
  options.autoplay = true;
  options.quiet = true;
  options.scriptPath.clear();
  options.screenshotDir.clear();
  options.reportPath.clear();
  // Nobody sits at the screen to close an advertisement.
  if (!options.sceneOptions.ads.viewer) options.sceneOptions.ads.viewer = AdShowResult::Finished;
  // Copied now because the options are moved into the game before the error text needs the seed.
  const std::uint32_t seed = options.seed;
  std::ostringstream out, err;
  BalanceGame game(std::move(options), out, err);
  if (game.Run() != 0) throw std::runtime_error("seed " + std::to_string(seed) + ": " + Reason(err.str()));
  return game.Result();
}

void BalanceGame::StepEngine() {
  HeadlessRunner::StepEngine();
  if (!control_) control_ = FindObjectOfType<GameControl>();
  if (control_ && control_->IsThrowFailing()) NoteFailedThrow();
  CountBossThrows();
  lost_ = RunCounters::Get("gamesLost") > 0;
}

void BalanceGame::CountBossThrows() {
  const int throws = RunCounters::Get("throws");
  const bool bossTime =
      control_ && control_->enemySpawner_ && control_->enemySpawner_->IsBossTime_();
  // The counter is a running total, so only its growth counts: 12 throws seen and 13 now add one
  // boss throw. The seen total moves on outside boss time as well, or ordinary throws would be
  // charged to the next boss.
  if (bossTime) bossThrows_ += throws - throwsSeen_;
  throwsSeen_ = throws;
}

void BalanceGame::NoteFailedThrow() {
  for (const Weapon* weapon : FindObjectsOfType<Weapon>())
    if (weapon->_isLose) struckStuckWeapon_ = weapon->StruckStuckWeapon();
}

GameResult BalanceGame::Result() const {
  GameResult result;
  result.seed = stats().seed;
  if (control_) {
    result.score = control_->enemyDestroyedCount_;
    result.level = control_->currentLevelValue_;
    result.starsCollected = control_->_starCollect;
  }
  result.bossesBeaten = RunCounters::Get("bossesDestroyed");
  result.throws = RunCounters::Get("throws") - bossThrows_;
  result.hits = RunCounters::Get("hits");
  // The order decides: a target at the bottom line outranks any noted throw, and an obstacle is
  // what remains when no stuck weapon was struck.
  if (!lost_)
    result.ending = GameEnding::TimeLimit;
  else if (RunCounters::Get("targetsReachedBottom") > 0)
    result.ending = GameEnding::BottomLine;
  else
    result.ending = struckStuckWeapon_ ? GameEnding::StuckWeapon : GameEnding::Obstacle;
  return result;
}

}  // namespace spindrop
