#pragma once

#include <string>
#include <vector>

#include "platform/common/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

namespace spindrop {

class GameControl;
class Image;

// The picture behind the play field: BG_1 is the base, BG_2 an overlay on it
// that fades a boss picture in and fades away again for ordinary play.
class BackgroundManager : public ComponentOf<BackgroundManager> {
 public:
  void Awake() override;
  void Start() override;

  Routine BackgroundSwitch(bool isBossBG);
  std::string GetRandomSprite(bool isBossBG) const;

  Ref<Image> BG_1;
  Ref<Image> BG_2;
  std::vector<std::string> simpleBGs_;
  std::vector<std::string> bossBGs_;
  Color transparentColor_ = Color::Clear();
  float backgroundSwitchTime_ = 0.0f;
  Ref<GameControl> gameControl_;
};

}  // namespace spindrop
