#pragma once

#include "platform/scene/Component.h"

namespace spindrop {

// Keeps its object alive across scene loads.
class KeepAcrossScenes : public ComponentOf<KeepAcrossScenes> {
 public:
  void Start() override;
};

}  // namespace spindrop
