#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace spindrop {

// A panel that slides in and out sideways. It is open or closed only by where
// it stands: at targetXPosition_ or at startXPosition_.
class Window : public ComponentOf<Window> {
 public:
  void Start() override;
  void DeclareOperations(OperationList& ops) const override;

  void OpenWindow();
  void CloseWindow();
  // Anywhere but the closed position counts as open, a slide either way included.
  bool IsOpen() const;

  // Fields in declared order: scene values unless noted.
  float startXPosition_ = 0.0f;
  float targetXPosition_ = 0.0f;
  float moveDuration_ = 0.0f;
  bool isAwakeOpen_ = false;
  Transform* transform_ = nullptr;  // taken before the first frame

 private:
  Transform& Placement();
  void SlideTo(float x);
};

}  // namespace spindrop
