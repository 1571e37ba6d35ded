#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/ComponentIndex.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Operations.h"
#include "platform/time/Routine.h"

namespace spindrop {

class Collider2D;
struct Collision2D;

// Behaviour attached to a game object. The engine calls the hooks in this
// order: Awake when the object first becomes active, OnEnable, Start before
// the first frame, then FixedUpdate every physics step and Update every frame;
// OnDisable when hidden, OnDestroy when destroyed.
class Component : public Object {
 public:
  Component() = default;
  // A copy carries the settings of the original, none of its life.
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const { return gameObject_->transform(); }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const { return gameObject_->GetComponent<T>(); }

  // The class name, as scripts and reports name it ("GameControl").
  std::string TypeName() const;
  // The record of the component's class.
  virtual ComponentType& Type() const = 0;
  // The same, kept after the first question: the type checks of every
  // GetComponent ask it of each component they pass.
  ComponentType& KnownType() const {
    if (!knownType_) knownType_ = &Type();
    return *knownType_;
  }
  virtual std::unique_ptr<Component> Clone() const = 0;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  // Whether the class, or a base of it derived from Component, has a hook of
  // its own: the loop calls only those.
  virtual bool HasOwnUpdate() const = 0;
  virtual bool HasOwnFixedUpdate() const = 0;
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Runs the routine at once up to its first wait; it then belongs to this
  // component and ends when its object is hidden or destroyed.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  // Delayed calls of this component's own operations, by name.
  void Invoke(std::string name, float delaySeconds);
  bool IsInvoking(std::string_view name) const;
  void CancelInvoke(std::string_view name);
  void CancelInvoke();

  // Operations reachable by name from buttons, delayed calls and scripts.
  virtual void DeclareOperations(OperationList& /*ops*/) const {}
  const OperationList& Operations() const;

 private:
  friend class ComponentIndex;
  friend class GameObject;
  friend class Lifecycle;
  friend class RoutineScheduler;
  friend class UiSystem;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  bool startQueued_ = false;
  bool registered_ = false;
  bool destroyCalled_ = false;
  // Live routines owned by this component: hiding an object without any
  // skips the search through the scheduler.
  int routineCount_ = 0;
  // Where the per-type register keeps it: the slot of its class, and its age.
  int typeSlot_ = -1;
  std::uint64_t registerOrder_ = 0;
  mutable ComponentType* knownType_ = nullptr;
  // What the drawing walk does with this component, found once per component.
  enum class DrawKind : signed char { Unknown, None, Image, Text, Clip };
  mutable DrawKind drawKind_ = DrawKind::Unknown;
};

// Gives a component type its copy for Instantiate.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  ComponentType& Type() const override {
    static ComponentType type;
    return type;
  }
  bool HasOwnUpdate() const override {
    return !std::is_same_v<decltype(&Derived::Update), void (Component::*)()>;
  }
  bool HasOwnFixedUpdate() const override {
    return !std::is_same_v<decltype(&Derived::FixedUpdate), void (Component::*)()>;
  }
};

// Copies a template or a live object (with everything under it) under the
// given parent at its own local placement; its components wake at once.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
// Marks the object and everything under it for removal at the end of the frame.
void Destroy(GameObject& object);
void Destroy(GameObject* object);
void DontDestroyOnLoad(GameObject& object);

template <class T>
T* ComponentAs(Component* component) {
  if constexpr (std::is_base_of_v<Component, T>) {
    using Plain = std::remove_cv_t<T>;
    if (!component || !component->KnownType().Is(KindOf<Plain>(), &IsOfKind<Plain>, component))
      return nullptr;
    return static_cast<T*>(component);
  } else {
    return dynamic_cast<T*>(component);
  }
}

// The components of the loaded scenes in creation order, and whether one
// counts for the finds: not being destroyed, and on an active object unless
// inactive ones are asked for.
std::vector<Component*> RegisteredComponents();
bool IsFindable(const Component& component, bool includeInactive);
// The per-type register's lists of the live components of a kind.
const ComponentIndex::Lists& RegisteredOfKind(int kind, ComponentType::Test test);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  T* found = nullptr;
  ComponentIndex::VisitInOrder(RegisteredOfKind(KindOf<T>(), &IsOfKind<T>), [&](Component* c) {
    if (!IsFindable(*c, includeInactive)) return false;
    found = static_cast<T*>(c);
    return true;
  });
  return found;
}
// Calls `visit` on what FindObjectsOfType would list, in its order, without
// making the list (for the questions asked every frame).
template <class T, class Visit>
void ForEachObjectOfType(Visit&& visit, bool includeInactive = false) {
  ComponentIndex::VisitInOrder(RegisteredOfKind(KindOf<T>(), &IsOfKind<T>), [&](Component* c) {
    if (IsFindable(*c, includeInactive)) visit(static_cast<T*>(c));
    return false;
  });
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> found;
  ForEachObjectOfType<T>([&](T* t) { found.push_back(t); }, includeInactive);
  return found;
}

}  // namespace spindrop
