#pragma once

namespace spindrop {

class Scene;
class SoundManager;

// The game's sound manager with its four channels (SoundManager/Music, Weapon,
// Game, Enemy) and its clips, as every scene of the game list has it.
SoundManager& BuildGameSound(Scene& scene);

}  // namespace spindrop
