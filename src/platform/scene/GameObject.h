#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/BlockAllocator.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace spindrop {

class CloneContext;
class Component;
class GameObject;
class Scene;

GameObject& Instantiate(const GameObject& original, Transform* parent);

// A node of the scene tree: a name, an active flag, a placement, owned
// components and owned children.
class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  // Asked by the loop for every updater each frame, while the hierarchy
  // changes in few frames: the answer holds until it does.
  bool activeInHierarchy() const {
    return activeKnownAt_ == hierarchyVersion_ ? activeKnown_ : WorkOutActiveInHierarchy();
  }
  // Something that activeInHierarchy reads changed somewhere: an object was
  // shown, hidden, moved to another parent or to another place.
  static void HierarchyChanged() { ++hierarchyVersion_; }
  // Goes up with every such change: whoever noted it can tell that none came since.
  static std::uint64_t HierarchyVersion() { return hierarchyVersion_; }
  // Shows or hides the object; components get OnEnable/OnDisable and the
  // routines of a hidden object end.
  void SetActive(bool active);

  // Adds a component. On a live object it wakes at once (Awake, OnEnable) and
  // starts before its next frame.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = ComponentAs<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
      if (auto* t = ComponentAs<T>(c.get())) found.push_back(t);
    return found;
  }
  // Depth first, this object included; inactive children only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (auto* t = child->template GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  using ComponentList =
      std::vector<std::unique_ptr<Component>, BlockAllocator<std::unique_ptr<Component>>>;
  const ComponentList& components() const { return components_; }

  GameObject* parent() const { return parent_; }
  // Whether this is `ancestor` or lies anywhere under it.
  bool IsSelfOrUnder(const GameObject& ancestor) const;
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // Makes a new empty child (used by scene builders).
  GameObject& CreateChild(std::string name);

  // The scene the object lives in; null for a template or a detached object.
  Scene* scene() const { return isTemplate_ ? nullptr : scene_; }
  bool IsTemplate() const { return isTemplate_; }
  // Destroy has been asked for; the object goes at the end of the frame.
  bool IsDestroyed() const { return destroyed_; }

 private:
  friend class Transform;
  friend class Scene;
  friend class SceneManager;
  friend class Lifecycle;
  friend GameObject& Instantiate(const GameObject& original, Transform* parent);

  void Attach(std::unique_ptr<Component> component);
  // activeInHierarchy from the objects above, kept for a live object.
  bool WorkOutActiveInHierarchy() const;
  // Part of a running scene: its components get the engine's calls.
  bool IsLive() const;
  // The list that owns this object: its parent's children, its scene's roots
  // or its scene's templates; null for a detached object.
  std::vector<std::unique_ptr<GameObject>>* OwnerList() const;
  // Sets where the subtree lives (scene_ is the owning scene, templates too).
  void SetPlaceRecursive(Scene* scene, bool isTemplate);
  void MarkDestroyedRecursive();
  // A copy of the tree with fresh components, none of them attached to a scene.
  std::unique_ptr<GameObject> CloneTree(CloneContext& context) const;

  std::string name_;
  // What the loop asks of every updater's object each frame sits together,
  // ahead of the placement: the flags, the known activeInHierarchy and the
  // way up, within 32 bytes (mostly one cache line, never more than two).
  bool activeSelf_ = true;
  bool destroyed_ = false;
  bool isTemplate_ = false;
  bool keepOnLoad_ = false;
  // activeInHierarchy as worked out at a version of the hierarchy (0: never).
  // Kept for live objects only, whose every change of parent is told.
  mutable bool activeKnown_ = false;
  mutable std::uint64_t activeKnownAt_ = 0;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  Transform transform_{*this};
  ComponentList components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  inline static std::uint64_t hierarchyVersion_ = 1;
};

// For references the scene may leave empty or whose object may be gone: an
// empty reference counts as hidden, and showing or hiding it does nothing.
bool IsShown(const Ref<GameObject>& object);
void SetShown(const Ref<GameObject>& object, bool shown);

}  // namespace spindrop
