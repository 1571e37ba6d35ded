/*
 * Gives scene controls two named operations: loading a scene, with the index checked against the
 * engine's list first so that an unknown one is logged and the current scene stays, and quitting
 * the program.
 */
#include "ui/SceneLink.h"

#include <string>

#include "platform/Engine.h"
#include "platform/common/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Application.h"

namespace spindrop {

void SceneLink::DeclareOperations(OperationList& ops) const {
  ops.Add("Open", &SceneLink::Open);
  ops.Add("Quit", &SceneLink::Quit);
}

void SceneLink::Open(int buildIndex) {
  if (!Engine::Current().scenes().Has(buildIndex)) {
    Debug::LogError("SceneLink on \"" + gameObject().name() + "\": no scene has build index " +
                    std::to_string(buildIndex));
    return;
  }
  SceneManager::LoadScene(buildIndex);
}

void SceneLink::Quit() { Application::Quit(); }

}  // namespace spindrop
