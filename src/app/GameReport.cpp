/*
 * Reads the state of the open scene and the run's counters into JSON for the report, or into one
 * line of text for people. Nothing is stored here: each call looks up the scene's controlling
 * object afresh. GameReport tries the main game first and the mini shooter second, while
 * GameSummary knows the main game only.
 */
#include "app/GameReport.h"

#include "gameflow/GameControl.h"
#include "gameflow/GameData.h"
#include "minishooter/MiniEnemySpawner.h"
#include "platform/common/RunCounters.h"
#include "platform/scene/Component.h"
#include "platform/storage/PrefStore.h"
#include "ui/PanelTransition.h"

namespace spindrop {

namespace {

// The run's counts of these events, zero where none happened.
nlohmann::ordered_json Counts(std::initializer_list<const char*> names) {
  // Starts as an object because a default JSON value is null, which is what an empty list of names
  // would otherwise give. The ordered type keeps the keys in the order of the list.
  nlohmann::ordered_json counts = nlohmann::ordered_json::object();
  // Every name gets a key even at zero, so reports of different runs have the same fields.
  for (const char* name : names) counts[name] = RunCounters::Get(name);
  return counts;
}

nlohmann::ordered_json MainGame(const GameControl& control) {
  nlohmann::ordered_json game;
  game["enemyDestroyedCount_"] = control.enemyDestroyedCount_;
  game["currentLevelValue_"] = control.currentLevelValue_;
  game["_hitsCollect"] = control._hitsCollect;
  game["_starCollect"] = control._starCollect;
  game["checkPointHits_"] = control.checkPointHits_;
  game["CanPlay"] = control.CanPlay();
  game["run"] = Counts({"throws", "hits", "failedThrows", "gamesLost", "continues",
                        "bossesDestroyed"});
  return game;
}

nlohmann::ordered_json MiniShooter(const MiniEnemySpawner& spawner) {
  nlohmann::ordered_json game;
  game["targetsAlive"] = spawner.miniEnemysCount();
  game["run"] = Counts({"miniTargetsSpawned", "miniTargetsHit", "miniTargetsRemoved",
                        "miniShotsFired", "miniWeaponsBlocked"});
  return game;
}

// Where in the scene the player stands: a panel in front, play or the menu.
std::string Screen(const GameControl& control) {
  // The first match wins, so the order matters: a panel can be shown while the play elements are
  // still on, and the panel is then the answer.
  if (PanelShown(control._losePanel)) return "lose panel";
  if (PanelShown(control._pausePanel)) return "pause panel";
  if (PanelShown(control.afterBossScoreWindow_)) return "after-boss window";
  if (IsShown(control._gamePlayElements)) return "play";
  return "menu";
}

}  // namespace

std::string GameSummary(const std::string& sceneName) {
  const auto* control = FindObjectOfType<GameControl>(true);
  if (!control) return "";
  const GameData& data = GameData::Shared();
  // Score, level and this game's stars come from the live control object; the best score and the
  // star total are read from the preferences, under the keys GameData gives.
  return "game: score " + std::to_string(control->enemyDestroyedCount_) + ", best " +
         std::to_string(PlayerPrefs::GetInt(data.GetBestHits())) + ", level " +
         std::to_string(control->currentLevelValue_) + ", stars " +
         std::to_string(control->_starCollect) + " this game / " +
         std::to_string(PlayerPrefs::GetInt(data.GetTotalStars())) + " in all, in \"" +
         sceneName + "\" (" + Screen(*control) + ")\n";
}

nlohmann::ordered_json GameReport() {
  if (const auto* control = FindObjectOfType<GameControl>(true)) return MainGame(*control);
  if (const auto* spawner = FindObjectOfType<MiniEnemySpawner>(true)) return MiniShooter(*spawner);
  // A scene with neither game gives an empty object, not null, so the caller gets an object in
  // each case.
  return nlohmann::ordered_json::object();
}

}  // namespace spindrop
