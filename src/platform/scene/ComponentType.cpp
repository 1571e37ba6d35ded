/*
 * Numbers classes and kinds from two rising counters and records each test result.
 */
#include "platform/scene/ComponentType.h"

#include <atomic>

namespace spindrop {

namespace {

std::atomic<int> slots{0};
std::atomic<int> kinds{0};

}  // namespace

ComponentType::ComponentType() : slot_(slots++) {}

int ComponentType::NewKind() { return kinds++; }

bool ComponentType::Learn(int kind, Test test, const Component& sample) {
  // Kinds skipped by the resize stay kUnknown, so each is still tested when first asked for.
  if (kind >= static_cast<int>(is_.size())) is_.resize(kind + 1, kUnknown);
  is_[kind] = test(sample) ? kYes : kNo;
  return is_[kind] == kYes;
}

}  // namespace spindrop
