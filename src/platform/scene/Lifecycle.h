#pragma once

#include <vector>

#include "platform/scene/ComponentIndex.h"

namespace spindrop {

class Component;
class GameObject;

// Calls the components' hooks in the engine's order and keeps the register of
// live components, the starts still to run and the destroys of this frame.
class Lifecycle {
 public:
  // A component joined a live object: wake it if the object is active.
  void Attached(Component& component);
  // An object (and what is under it) became active or inactive in the hierarchy.
  void Activated(GameObject& object);
  void Deactivated(GameObject& object);
  void ComponentEnabled(Component& component, bool enabled);
  // Wakes every object of a freshly built tree, parents first.
  void WakeTree(GameObject& root);
  // Enters the components of a tree in the register without waking them, so
  // that the whole scene can be found by type before the first Awake.
  void RegisterTree(GameObject& root);

  void RunPendingStarts();
  void RunFixedUpdate();
  void RunUpdate();

  void QueueDestroy(GameObject& object);
  // An object moved to a new parent: under a destroyed parent it is destroyed
  // too. One destroyed only with the tree it has left stays, since the destroy
  // has not taken effect yet; one destroyed itself still goes at the end of
  // the frame.
  void Reparented(GameObject& object);
  // End of frame: removes what was destroyed during the frame.
  void ApplyDestroys();
  bool HasPendingDestroys() const { return !pendingDestroys_.empty(); }
  // Removes a whole tree now (scene unload), calling OnDisable and OnDestroy.
  void DestroyTreeNow(GameObject& root);

  // Live components by class (inactive objects included), for the finds.
  ComponentIndex& index() { return index_; }

  // A component leaves the register (it is being freed).
  void Unregister(Component& component);

 private:
  void Register(Component& component);
  void Wake(Component& component);
  void Enable(Component& component);
  void Disable(Component& component);
  void QueueStart(Component& component);
  void Compact();
  // OnDisable, then OnDestroy, across the trees; ends what they own and takes
  // their components out of the register. The trees are freed afterwards.
  void TearDown(const std::vector<GameObject*>& roots);
  // Takes the components of the trees, and of those still queued, out of the
  // register: everything destroyed so far.
  void UnregisterDestroyed(const std::vector<GameObject*>& roots);
  // Stops the routines and drops the delayed calls of destroyed components.
  static void EndWorkOfDestroyed();
  static void Free(GameObject& object);
  bool IsQueued(const GameObject& object) const;
  void Spare(GameObject& object);
  bool CanUpdate(const Component& component) const;
  void RunHook(const std::vector<Component*>& list, void (Component::*hook)());

  ComponentIndex index_;
  // In creation order too: those with an Update, or a FixedUpdate, of their own.
  std::vector<Component*> updaters_;
  std::vector<Component*> fixedUpdaters_;
  std::vector<Component*> pendingStarts_;
  std::vector<GameObject*> pendingDestroys_;
  // The destroys being applied, and the same in address order (only the end
  // of the frame applies them, never a hook inside it).
  std::vector<GameObject*> destroyBatch_;
  std::vector<const GameObject*> destroyBatchSorted_;
  bool needsCompaction_ = false;
  int iterating_ = 0;  // walks of the update lists in progress
};

}  // namespace spindrop
