#pragma once

namespace spindrop {

class SceneManager;

// The timed-reward screens: 0 "Menu", 1 "Daily" (RewardManager), 2 "Active"
// (RewardActive), 3 "Time" (TimeRewardManager). Every scene carries the menu
// "Menu" with the buttons "Daily", "Active" and "Time", so a person (or a
// script: "click Menu/Daily") can move between the screens.
void RegisterTimedRewardScenes(SceneManager& scenes);

}  // namespace spindrop
