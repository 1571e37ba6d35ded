#pragma once

namespace spindrop {

class GameObject;
class Scene;

// Builds the weapon template: picture, light dynamic body without gravity,
// the blade's polygon trigger (off until the throw), the "NextLevel" animator
// and, as child 0, the handle: a hidden trigger marked LoseTriggerForWeapon
// that is shown once the weapon sticks.
GameObject& BuildWeaponTemplate(Scene& scene);

}  // namespace spindrop
