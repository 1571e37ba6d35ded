#pragma once

namespace spindrop {

class Offerwall;
class SceneHandle;
class SceneManager;
struct OfferwallScene;

// Ties the offerwall to the engine's scenes: it installs the offerwall's
// binding, forwards every scene notification to it and lets it ask which
// scenes are loaded. Each scene reaches the offerwall as a record made by Wrap.
class OfferwallSceneHooks {
 public:
  // Once per run: the subscriptions last as long as the scene manager.
  static void Install(Offerwall& offerwall, SceneManager& scenes);
  static OfferwallScene Wrap(const SceneHandle& scene);
};

}  // namespace spindrop
