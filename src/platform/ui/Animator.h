#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace spindrop {

// An animation controller: keeps the triggers set on it; the drawing side
// plays the matching animation.
class Animator : public ComponentOf<Animator> {
 public:
  void SetTrigger(const std::string& name) { triggers_.push_back(name); }
  const std::vector<std::string>& triggers() const { return triggers_; }

 private:
  std::vector<std::string> triggers_;
};

}  // namespace spindrop
