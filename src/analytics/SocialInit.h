#pragma once

#include "platform/scene/Component.h"

namespace spindrop {

// Starts the social network SDK so that it records the app's activations.
class SocialInit : public ComponentOf<SocialInit> {
 public:
  void Awake() override;

  void InitCallback();
  // The game neither pauses nor resumes when the SDK covers it.
  void OnHideGame(bool isGameShown);
};

}  // namespace spindrop
