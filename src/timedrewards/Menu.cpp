/*
 * Ties each menu operation to a load of one fixed scene index; the strings registered in
 * DeclareOperations are the names the operations are reached by.
 */
#include "timedrewards/Menu.h"

#include "platform/scene/SceneManager.h"

namespace spindrop {

void Menu::LoadDaily() { SceneManager::LoadScene(kDailyScene); }

void Menu::LoadActive() { SceneManager::LoadScene(kActiveScene); }

void Menu::LoadTime() { SceneManager::LoadScene(kTimeScene); }

void Menu::DeclareOperations(OperationList& ops) const {
  ops.Add("LoadDaily", &Menu::LoadDaily);
  ops.Add("LoadActive", &Menu::LoadActive);
  ops.Add("LoadTime", &Menu::LoadTime);
}

}  // namespace spindrop
