#include "platform/scene/Ref.h"

#include <algorithm>

namespace spindrop {

CloneContext::CloneContext() : previous_(current_) { current_ = this; }

CloneContext::~CloneContext() {
  for (const Object* original : originals_) {
    original->copy_ = nullptr;
    original->copiedBy_ = nullptr;
  }
  current_ = previous_;
}

void CloneContext::Track(RefBase* ref) {
  if (current_) current_->refs_.push_back(ref);
}

void CloneContext::Forget(RefBase* ref) {
  // Temporaries die young: search from the back.
  auto it = std::find(refs_.rbegin(), refs_.rend(), ref);
  if (it != refs_.rend()) refs_.erase(std::next(it).base());
}

void CloneContext::Retarget() {
  for (RefBase* ref : refs_) {
    const Object* target = ref->object();
    if (target && target->copiedBy_ == this) ref->Reset(target->copy_);
  }
}

}  // namespace spindrop
