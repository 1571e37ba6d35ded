#include "app/GameReport.h"

#include "gameflow/GameControl.h"
#include "platform/Component.h"

namespace spindrop {

nlohmann::ordered_json GameReport() {
  const GameControl* control = FindObjectOfType<GameControl>(true);
  if (!control) return nlohmann::ordered_json::object();
  nlohmann::ordered_json game;
  game["enemyDestroyedCount_"] = control->enemyDestroyedCount_;
  game["currentLevelValue_"] = control->currentLevelValue_;
  game["_hitsCollect"] = control->_hitsCollect;
  game["_starCollect"] = control->_starCollect;
  game["checkPointHits_"] = control->checkPointHits_;
  game["CanPlay"] = control->CanPlay();
  return game;
}

}  // namespace spindrop
