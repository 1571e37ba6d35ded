#pragma once

#include "platform/scene/Component.h"

namespace spindrop {

// Marks the shop's page; it keeps no state.
class ShopPage : public ComponentOf<ShopPage> {
 public:
  void Awake() override;
};

}  // namespace spindrop
