#include "platform/scene/Ref.h"

#include <algorithm>

namespace spindrop {

namespace {

// The lists of the last copy made: copies come one after another, and each
// starts with the room the one before needed.
std::vector<RefBase*> spareRefs;
std::vector<const Object*> spareOriginals;

template <class T>
void GiveBack(std::vector<T>& list, std::vector<T>& spare) {
  list.clear();
  if (list.capacity() > spare.capacity()) list.swap(spare);
}

}  // namespace

CloneContext::CloneContext() : previous_(current_) {
  current_ = this;
  refs_.swap(spareRefs);
  originals_.swap(spareOriginals);
}

CloneContext::~CloneContext() {
  for (const Object* original : originals_) {
    original->copy_ = nullptr;
    original->copiedBy_ = nullptr;
  }
  current_ = previous_;
  GiveBack(refs_, spareRefs);
  GiveBack(originals_, spareOriginals);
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
