#include "platform/scene/Ref.h"

#include <algorithm>
#include <functional>

namespace spindrop {

CloneContext::CloneContext() : previous_(current_) { current_ = this; }

CloneContext::~CloneContext() { current_ = previous_; }

void CloneContext::Track(RefBase* ref) {
  if (current_) current_->refs_.push_back(ref);
}

void CloneContext::Forget(RefBase* ref) {
  // Temporaries die young: search from the back.
  auto it = std::find(refs_.rbegin(), refs_.rend(), ref);
  if (it != refs_.rend()) refs_.erase(std::next(it).base());
}

void CloneContext::Retarget() {
  const auto byOriginal = [](const auto& a, const auto& b) {
    return std::less<const Object*>()(a.first, b.first);
  };
  std::sort(copies_.begin(), copies_.end(), byOriginal);
  for (RefBase* ref : refs_) {
    const std::pair<const Object*, Object*> key{ref->object(), nullptr};
    auto copy = std::lower_bound(copies_.begin(), copies_.end(), key, byOriginal);
    if (copy != copies_.end() && copy->first == key.first) ref->Reset(copy->second);
  }
}

}  // namespace spindrop
