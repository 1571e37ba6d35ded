/*
 * Fills the menu's labels from the settings record and the preference store when RefreshMainMenu
 * runs. GetBestLevel and GetTotalStars give storage keys, not counts; PositiveOrZero reads the
 * number behind each.
 */
#include "gameflow/MainMenuController.h"

#include <string>

#include "gameflow/GameData.h"
#include "platform/storage/PrefStore.h"

namespace spindrop {

namespace {

void Show(const Ref<Text>& label, const std::string& text) {
  if (label) label->text = text;
}

// A stored count above 0, else the record's text for none.
std::string PositiveOrZero(const std::string& key, const GameData& data) {
  const int value = PlayerPrefs::GetInt(key);
  // A missing key and a stored 0 or -3 give the record's text, while 12 gives "12".
  return PlayerPrefs::HasKey(key) && value > 0 ? std::to_string(value) : data.Zero();
}

}  // namespace

const GameData& MainMenuController::Data() const {
  return game_Data ? *game_Data : GameData::Shared();
}

void MainMenuController::DeclareOperations(OperationList& ops) const {
  ops.Add("RefreshMainMenu", &MainMenuController::RefreshMainMenu);
}

void MainMenuController::RefreshMainMenu() {
  Show(_gameVersionText, "Version: " + Data().GameVersion());
  Show(_bestLevelText, PositiveOrZero(Data().GetBestLevel(), Data()));
  Show(_collectCoinsText, PositiveOrZero(Data().GetTotalStars(), Data()));
}

}  // namespace spindrop
