#pragma once

namespace spindrop {
class GameControl;
class GameObject;
class NotificationManager;
class Scene;
struct AdOverrides;
}  // namespace spindrop

namespace spindrop::main_scene {

// The advertising component and the settings of the advertising services
// (the scene's values, then what the command line overrides), the offerwall's
// start-up template, and the captions of the two advertisement buttons.
void BuildAdvertising(Scene& scene, GameControl& control, const AdOverrides& overrides);

// The analytics start-up objects.
void BuildAnalytics(Scene& scene);

// The reminder's notification channel, shown through the in-game notice
// where the desktop has no notification server.
NotificationManager& BuildReminder(Scene& scene, GameObject& notice);

}  // namespace spindrop::main_scene
