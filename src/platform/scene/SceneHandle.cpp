/*
 * Copies a scene's identity into a value that outlives it, and asks the current engine's scene
 * manager whether that same load is still there.
 */
#include "platform/scene/SceneHandle.h"

#include "platform/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace spindrop {

SceneHandle::SceneHandle(const Scene& scene)
    : id_(scene.handleId()),
      buildIndex_(scene.buildIndex()),
      name_(scene.name()),
      path_(scene.path()) {}

bool SceneHandle::IsValid() const {
  return id_ != 0 && Engine::HasCurrent() && Engine::Current().scenes().IsLoaded(*this);
}

}  // namespace spindrop
