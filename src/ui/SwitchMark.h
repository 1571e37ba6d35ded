#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace spindrop {

class GameData;
class GameObject;

// Shows the "off" mark of a sound switch whenever that sound is off, wherever
// it was switched: a switch drawn in two panels agrees with itself.
class SwitchMark : public ComponentOf<SwitchMark> {
 public:
  enum class Sound { Music, Effects };

  void Update() override;

  Sound sound = Sound::Music;
  Ref<GameObject> mark;
  const GameData* data = nullptr;
};

}  // namespace spindrop
