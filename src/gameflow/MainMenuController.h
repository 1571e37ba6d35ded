#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace spindrop {

class GameData;

// The menu's record labels: version, best level and star balance. They change
// only when RefreshMainMenu runs.
class MainMenuController : public ComponentOf<MainMenuController> {
 public:
  void DeclareOperations(OperationList& ops) const override;

  void RefreshMainMenu();

  // Scene values, in declared order.
  GameData* game_Data = nullptr;  // the shared record unless the scene sets one
  Ref<Text> _gameVersionText;
  Ref<Text> _bestLevelText;
  Ref<Text> _collectCoinsText;

 private:
  const GameData& Data() const;
};

}  // namespace spindrop
