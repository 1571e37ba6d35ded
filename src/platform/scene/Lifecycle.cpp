/*
 * Takes components from registration through Awake, OnEnable, Start and the update hooks to
 * OnDestroy and removal. Flags on each component record the steps already taken, so overlapping or
 * nested calls do not repeat a hook. Since hooks may change the tree, walks run over collected
 * lists and ask again for the state after a hook. Destroying marks a tree at once, while
 * ApplyDestroys later runs the last hooks, clears the registers and frees the memory, in that
 * order.
 */
#include "platform/scene/Lifecycle.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/common/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/time/InvokeScheduler.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/TweenManager.h"

namespace spindrop {

namespace {

// Components of the tree in pre-order, parents first. `activeOnly` skips the
// children that are hidden themselves (the root is taken as it is).
void Collect(GameObject& root, bool activeOnly, std::vector<Component*>& out) {
  for (const auto& c : root.components()) out.push_back(c.get());
  for (const auto& child : root.children())
    if (!activeOnly || child->activeSelf()) Collect(*child, activeOnly, out);
}

// A list of components for one walk that keeps its room for the next walk.
// Walks nest (a hook may show, hide or destroy objects): each depth of them
// has a list of its own.
class WalkList {
 public:
  // Walk lists must end in the reverse order of their making, as scoped locals do, because the
  // depth alone tells which list is in use.
  WalkList() : list_(Take()) {}
  ~WalkList() {
    list_.clear();
    --depth_;
  }
  WalkList(const WalkList&) = delete;
  WalkList& operator=(const WalkList&) = delete;

  std::vector<Component*>& operator*() { return list_; }

 private:
  static std::vector<Component*>& Take() {
    // Each list sits behind a pointer, so growing lists_ in a nested walk does not move the list
    // an outer walk holds by reference.
    if (depth_ == lists_.size()) lists_.push_back(std::make_unique<std::vector<Component*>>());
    return *lists_[depth_++];
  }

  inline static std::vector<std::unique_ptr<std::vector<Component*>>> lists_;
  inline static std::size_t depth_ = 0;
  std::vector<Component*>& list_;
};

// Counts a walk of the register, so that nothing compacts it under the walk.
class IterationScope {
 public:
  explicit IterationScope(int& depth) : depth_(depth) { ++depth_; }
  // Runs when a hook throws as well; otherwise the count would stay above zero and Compact would
  // never work again.
  ~IterationScope() { --depth_; }
  IterationScope(const IterationScope&) = delete;
  IterationScope& operator=(const IterationScope&) = delete;

 private:
  int& depth_;
};

}  // namespace

// A component on a hidden object is only registered; Activated wakes it later. Awake runs even for
// a disabled component, and the state is asked again afterwards because Awake may hide the object
// or disable the component.
void Lifecycle::Attached(Component& component) {
  Register(component);
  if (!component.gameObject().activeInHierarchy()) return;
  Wake(component);
  if (component.enabled_ && component.gameObject().activeInHierarchy()) Enable(component);
}

void Lifecycle::Activated(GameObject& object) {
  WalkList woken;
  Collect(object, true, *woken);
  for (Component* c : *woken) {
    // An earlier hook of this walk may have hidden this object; its components then wait for the
    // next activation.
    if (!c->gameObject().activeInHierarchy()) continue;
    Wake(*c);
    if (c->enabled_ && c->gameObject().activeInHierarchy()) Enable(*c);
  }
}

void Lifecycle::Deactivated(GameObject& object) {
  WalkList hidden;
  Collect(object, true, *hidden);
  // All OnDisable hooks run before any routine is stopped, so a routine that one of them starts on
  // these components ends too.
  for (Component* c : *hidden) Disable(*c);
  RoutineScheduler& routines = Engine::Current().routines();
  for (Component* c : *hidden)
    if (c->routineCount_ > 0) routines.StopAll(*c);
}

void Lifecycle::ComponentEnabled(Component& component, bool enabled) {
  if (!enabled) {
    // Unlike hiding the object, this does not stop the component's routines.
    Disable(component);
    return;
  }
  if (!component.gameObject().activeInHierarchy()) return;
  Wake(component);
  if (component.enabled_) Enable(component);
}

void Lifecycle::WakeTree(GameObject& root) {
  // The whole tree is registered, hidden objects included, before the first Awake, so that hook
  // can already find the other components through the index.
  RegisterTree(root);
  if (root.activeInHierarchy()) Activated(root);
}

void Lifecycle::RegisterTree(GameObject& root) {
  for (const auto& c : root.components())
    if (!c->registered_) Register(*c);
  for (const auto& child : root.children()) RegisterTree(*child);
}

void Lifecycle::RunPendingStarts() {
  std::size_t i = 0;
  try {
    // Goes by index because Start may show objects and append to the list; those entries are run
    // in this same pass.
    for (; i < pendingStarts_.size(); ++i) {
      Component* c = pendingStarts_[i];
      // Cleared even if the component is passed over below, so that the next Enable can queue it
      // again.
      c->startQueued_ = false;
      if (c->started_ || !c->isActiveAndEnabled() || c->gameObject().IsDestroyed()) continue;
      c->started_ = true;
      c->Start();
    }
  } catch (...) {
    // Drops the entries handled so far and the one that threw. If the third of five throws, i is
    // 2, three entries go and two wait for the next call.
    pendingStarts_.erase(pendingStarts_.begin(), pendingStarts_.begin() + i + 1);
    throw;
  }
  pendingStarts_.clear();
}

bool Lifecycle::CanUpdate(const Component& c) const {
  return c.started_ && c.enabled_ && !c.gameObject_->IsDestroyed() &&
         c.gameObject_->activeInHierarchy();
}

void Lifecycle::RunFixedUpdate() { RunHook(fixedUpdaters_, &Component::FixedUpdate); }

void Lifecycle::RunUpdate() { RunHook(updaters_, &Component::Update); }

void Lifecycle::RunHook(const std::vector<Component*>& list, void (Component::*hook)()) {
  Compact();
  IterationScope scope(iterating_);
  // The size is read each time, as hooks may register more components. Those are reached in this
  // walk, but CanUpdate refuses them until they have started.
  for (std::size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    if (c && CanUpdate(*c)) (c->*hook)();
  }
}

void Lifecycle::QueueDestroy(GameObject& object) {
  if (!object.OwnerList()) {
    Debug::LogError("Destroy: \"" + object.name() + "\" belongs to no scene");
    return;
  }
  // The mark takes effect at once for the whole tree: finds and updates pass over it although it
  // is freed later.
  object.MarkDestroyedRecursive();
  pendingDestroys_.push_back(&object);
  if (object.IsLive()) EndWorkOfDestroyed();
}

void Lifecycle::Reparented(GameObject& object) {
  GameObject::HierarchyChanged();
  const GameObject* parent = object.parent();
  if (parent && parent->IsDestroyed()) {
    // It needs no queue entry of its own, as it will be freed with the parent's tree.
    if (object.IsDestroyed()) return;
    object.MarkDestroyedRecursive();
    EndWorkOfDestroyed();
    return;
  }
  // Moving an object out of a doomed tree saves it, unless it was queued itself. If A is destroyed
  // and its child B moves to a living parent, only A is queued and B loses its mark.
  if (object.IsDestroyed() && !IsQueued(object)) Spare(object);
}

bool Lifecycle::IsQueued(const GameObject& object) const {
  return std::find(pendingDestroys_.begin(), pendingDestroys_.end(), &object) !=
         pendingDestroys_.end();
}

// Routines and delayed calls that the destroy ended stay ended.
void Lifecycle::Spare(GameObject& object) {
  object.destroyed_ = false;
  for (auto& child : object.children_)
    if (!IsQueued(*child)) Spare(*child);
}

void Lifecycle::ApplyDestroys() {
  // The lists swap their room back and forth from frame to frame.
  std::vector<GameObject*>& batch = destroyBatch_;
  std::vector<const GameObject*>& inBatch = destroyBatchSorted_;
  // Hooks in TearDown may queue further objects, so rounds go on until none are left.
  while (!pendingDestroys_.empty()) {
    batch.clear();
    batch.swap(pendingDestroys_);
    TearDown(batch);
    // An entry inside another entry's tree goes with it; so does a later
    // entry that a hook moved into one of these trees.
    inBatch.assign(batch.begin(), batch.end());
    // Sorted by address for the binary search, in a separate list so that batch keeps the order of
    // the requests.
    std::sort(inBatch.begin(), inBatch.end());
    auto isInBatch = [&](const GameObject* o) {
      return std::binary_search(inBatch.begin(), inBatch.end(), o);
    };
    auto coveredByBatch = [&](const GameObject* o) {
      for (const GameObject* p = o->parent(); p; p = p->parent())
        if (isInBatch(p)) return true;
      return false;
    };
    // These objects are about to be freed with the batch; a pending entry left behind would point
    // to freed memory in the next round.
    std::erase_if(pendingDestroys_,
                  [&](GameObject* o) { return isInBatch(o) || coveredByBatch(o); });
    // Settled before the first Free, since it follows parent pointers. With A and its child B both
    // in the batch, only A is freed here and B goes with it.
    std::erase_if(batch, coveredByBatch);
    for (GameObject* root : batch) Free(*root);
  }
  batch.clear();
}

void Lifecycle::DestroyTreeNow(GameObject& root) {
  root.MarkDestroyedRecursive();
  auto inside = [&](GameObject* o) { return o->IsSelfOrUnder(root); };
  std::erase_if(pendingDestroys_, inside);
  TearDown({&root});
  // Repeated because the hooks may have queued objects of this tree, and done before Free because
  // the check reads those objects.
  std::erase_if(pendingDestroys_, inside);
  Free(root);
}

void Lifecycle::TearDown(const std::vector<GameObject*>& roots) {
  WalkList doomed;
  for (GameObject* root : roots) Collect(*root, false, *doomed);
  for (Component* c : *doomed) Disable(*c);
  for (Component* c : *doomed) {
    // A component that never awoke gets no OnDestroy. The second flag covers one collected twice,
    // as when a root and its child were both queued.
    if (!c->awoken_ || c->destroyCalled_) continue;
    c->destroyCalled_ = true;
    c->OnDestroy();
  }
  // Asked again although QueueDestroy did so, because the hooks above may have started new
  // routines or delayed calls.
  EndWorkOfDestroyed();
  Engine& engine = Engine::Current();
  engine.tweens().KillDestroyed();
  // Free the frames of ended routines before the objects their code uses.
  engine.routines().Sweep();
  UnregisterDestroyed(roots);
}

void Lifecycle::UnregisterDestroyed(const std::vector<GameObject*>& roots) {
  // Gathered after the hooks, which may have added components or queued
  // more destroys; whatever is destroyed lies in one of these trees.
  WalkList gone;
  for (GameObject* root : roots) Collect(*root, false, *gone);
  for (GameObject* root : pendingDestroys_) Collect(*root, false, *gone);
  // Must come before RemoveUnregistered, which leaves registered components in place. It also
  // keeps ~Component from unregistering them one by one.
  for (Component* c : *gone) c->registered_ = false;
  index_.RemoveUnregistered(*gone);
  for (std::vector<Component*>* list : {&updaters_, &fixedUpdaters_})
    for (Component*& c : *list)
      if (c && c->gameObject_->IsDestroyed()) {
        // Cleared rather than erased, since an update walk may be under way; Compact closes the
        // gaps once none is.
        c = nullptr;
        needsCompaction_ = true;
      }
  std::erase_if(pendingStarts_, [](Component* c) { return c->gameObject_->IsDestroyed(); });
  Compact();
}

void Lifecycle::EndWorkOfDestroyed() {
  Engine& engine = Engine::Current();
  engine.routines().StopDestroyed();
  engine.invokes().DropDestroyed();
}

void Lifecycle::Unregister(Component& component) {
  // Searches both lists instead of asking HasOwnUpdate, which is pure virtual in Component and
  // cannot be asked from its destructor.
  for (std::vector<Component*>* list : {&updaters_, &fixedUpdaters_}) {
    auto it = std::find(list->begin(), list->end(), &component);
    if (it == list->end()) continue;
    *it = nullptr;
    needsCompaction_ = true;
  }
  std::erase(pendingStarts_, &component);
  index_.Remove(component);
  component.registered_ = false;
  Engine& engine = Engine::Current();
  engine.routines().StopFor(component);
  engine.invokes().CancelAll(component);
}

void Lifecycle::Free(GameObject& object) {
  auto* list = object.OwnerList();
  auto it = std::find_if(list->begin(), list->end(),
                         [&](const std::unique_ptr<GameObject>& o) { return o.get() == &object; });
  // Erasing the owning pointer deletes the object with its components and children; the reference
  // is dead afterwards.
  if (it != list->end()) list->erase(it);
}

// To be called once per stay in the register, as RegisterTree checks: a second call would list the
// component twice and run its update twice a frame.
void Lifecycle::Register(Component& component) {
  component.registered_ = true;
  index_.Add(component);
  if (component.HasOwnUpdate()) updaters_.push_back(&component);
  if (component.HasOwnFixedUpdate()) fixedUpdaters_.push_back(&component);
}

void Lifecycle::Wake(Component& component) {
  if (component.awoken_) return;
  // Set before the hook, so that an Awake which shows or enables its own object does not run a
  // second time.
  component.awoken_ = true;
  component.Awake();
}

void Lifecycle::Enable(Component& component) {
  if (component.enableCalled_) return;
  component.enableCalled_ = true;
  // Queued before OnEnable. If that hook hides the object again, RunPendingStarts passes the entry
  // over.
  QueueStart(component);
  component.OnEnable();
}

void Lifecycle::Disable(Component& component) {
  if (!component.enableCalled_) return;
  component.enableCalled_ = false;
  component.OnDisable();
}

void Lifecycle::QueueStart(Component& component) {
  if (component.started_ || component.startQueued_) return;
  component.startQueued_ = true;
  pendingStarts_.push_back(&component);
}

void Lifecycle::Compact() {
  // Erasing under a walk would shift entries: with slot 1 removed while RunHook is at 3, entry 4
  // moves to 3 and is skipped.
  if (!needsCompaction_ || iterating_ > 0) return;
  for (std::vector<Component*>* list : {&updaters_, &fixedUpdaters_}) std::erase(*list, nullptr);
  needsCompaction_ = false;
}

}  // namespace spindrop
