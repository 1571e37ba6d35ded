#pragma once

#include "platform/scene/Component.h"

namespace spindrop {

// Opens the timed-reward screens; its operations are bound to menu buttons.
class Menu : public ComponentOf<Menu> {
 public:
  static constexpr int kDailyScene = 1;
  static constexpr int kActiveScene = 2;
  static constexpr int kTimeScene = 3;

  void LoadDaily();
  void LoadActive();
  void LoadTime();
  void DeclareOperations(OperationList& ops) const override;
};

}  // namespace spindrop
