/*
 * Passes a component's requests for routines, delayed calls and enabling on to the current Engine,
 * and holds the free functions that copy, destroy and find objects. Instantiate clones a detached
 * tree, links it under the parent or the active scene's roots, and wakes it only once it has its
 * place. Destroy merely queues; the lifecycle frees the object later.
 */
#include "platform/scene/Component.h"

#include "platform/Engine.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/InvokeScheduler.h"
#include "platform/time/RoutineScheduler.h"

namespace spindrop {

// Every other field takes its initializer: the copy has no object, is unregistered and has not
// awoken, so it can get an Awake and Start of its own.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() {
  // Components normally leave the register while their tree is torn down;
  // this covers a tree freed some other way.
  if (registered_ && Engine::HasCurrent()) Engine::Current().lifecycle().Unregister(*this);
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Stored before the lifecycle is told, because ComponentEnabled reads the flag again after
  // Awake, which may have changed it.
  enabled_ = enabled;
  if (registered_) Engine::Current().lifecycle().ComponentEnabled(*this, enabled);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  return Engine::Current().routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
  Engine::Current().routines().Stop(*this, handle);
}

void Component::StopAllCoroutines() { Engine::Current().routines().StopAll(*this); }

void Component::Invoke(std::string name, float delaySeconds) {
  Engine::Current().invokes().Schedule(*this, std::move(name), delaySeconds);
}

bool Component::IsInvoking(std::string_view name) const {
  return Engine::Current().invokes().IsPending(*this, name);
}

void Component::CancelInvoke(std::string_view name) {
  Engine::Current().invokes().Cancel(*this, name);
}

void Component::CancelInvoke() { Engine::Current().invokes().CancelAll(*this); }

GameObject& Instantiate(const GameObject& original, Transform* parent) {
  Engine& engine = Engine::Current();
  GameObject* parentObject = parent ? &parent->gameObject() : nullptr;
  // Read from the field, since scene() gives null for a template and a copy under a template must
  // still record the owning scene.
  Scene* scene = parentObject ? parentObject->scene_ : nullptr;
  if (!parentObject) {
    if (!engine.scenes().HasActive())
      throw std::logic_error("Instantiate \"" + original.name() + "\": no scene is loaded");
    scene = &engine.scenes().active();
  }

  std::unique_ptr<GameObject> owned;
  {
    CloneContext context;
    owned = original.CloneTree(context);
    context.Retarget();
  }
  GameObject& copy = *owned;
  copy.parent_ = parentObject;
  const bool isTemplate = parentObject && parentObject->isTemplate_;
  copy.SetPlaceRecursive(scene, isTemplate);
  if (parentObject)
    parentObject->children_.push_back(std::move(owned));
  else
    scene->roots_.push_back(std::move(owned));

  // False under a template or in a scene still being built: the copy's components then stay
  // unregistered and no hook runs here.
  if (copy.IsLive()) {
    Lifecycle& lifecycle = engine.lifecycle();
    // A parent already marked for removal passes its mark on to the copy, which then never reaches
    // Start.
    if (parentObject && parentObject->destroyed_) lifecycle.Reparented(copy);
    lifecycle.WakeTree(copy);
  }
  return copy;
}

void Destroy(GameObject& object) {
  if (object.IsDestroyed()) return;
  Engine::Current().lifecycle().QueueDestroy(object);
}

void Destroy(GameObject* object) {
  if (object) Destroy(*object);
}

void DontDestroyOnLoad(GameObject& object) { Engine::Current().scenes().KeepOnLoad(object); }

std::vector<Component*> RegisteredComponents() {
  return Engine::Current().lifecycle().index().All();
}

const ComponentIndex::Lists& RegisteredOfKind(int kind, ComponentType::Test test) {
  return Engine::Current().lifecycle().index().ListsOf(kind, test);
}

// A destroyed object is refused even when inactive ones are asked for, although it may still exist
// until the frame ends.
bool IsFindable(const Component& component, bool includeInactive) {
  const GameObject& object = component.gameObject();
  return !object.IsDestroyed() && (includeInactive || object.activeInHierarchy());
}

}  // namespace spindrop
