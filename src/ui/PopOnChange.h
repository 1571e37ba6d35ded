#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace spindrop {

// Makes a counter felt: whenever its label's text changes, the label pops up
// in size and settles back.
class PopOnChange : public ComponentOf<PopOnChange> {
 public:
  void Start() override;
  void Update() override;

  float popScale = 1.35f;
  float upSeconds = 0.06f;
  float downSeconds = 0.18f;

 private:
  Ref<Text> label_;
  std::string shown_;
};

}  // namespace spindrop
