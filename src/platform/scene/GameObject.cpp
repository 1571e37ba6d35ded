/*
 * Keeps the tree of game objects: who owns whom, which objects count as active, and how a tree is
 * copied. The parent and scene pointers must agree with the list that owns the object, since
 * OwnerList finds that list through them. Activity is cached against one global version, which has
 * to rise before a changed object is asked again.
 */
#include "platform/scene/GameObject.h"

#include "platform/Engine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"

namespace spindrop {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

// Children go before the components, in the reverse order of their members.
GameObject::~GameObject() = default;

bool GameObject::IsSelfOrUnder(const GameObject& ancestor) const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

// Climbs past active objects and stops at the first hidden one or at the root. For a shown child
// of a hidden parent the climb ends at that parent, whose own flag makes the answer false.
bool GameObject::WorkOutActiveInHierarchy() const {
  const GameObject* o = this;
  while (o->parent_ && o->activeSelf_) o = o->parent_;
  const bool active = o->activeSelf_ && !o->parent_ && !o->isTemplate_;
  if (IsLive()) {
    activeKnownAt_ = hierarchyVersion_;
    activeKnown_ = active;
  }
  return active;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  if (!IsLive()) {
    activeSelf_ = active;
    HierarchyChanged();
    return;
  }
  const bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  // Has to stand between the two questions: without a new version the second would return the
  // answer cached by the first. Under a hidden parent both are false, and no hook runs.
  HierarchyChanged();
  const bool isActive = activeInHierarchy();
  if (isActive == wasActive) return;
  Lifecycle& lifecycle = Engine::Current().lifecycle();
  if (isActive)
    lifecycle.Activated(*this);
  else
    lifecycle.Deactivated(*this);
}

// The child takes over its parent's place and any destroy mark. The version need not rise, as a
// new object has no cached answer.
GameObject& GameObject::CreateChild(std::string name) {
  auto child = std::make_unique<GameObject>(std::move(name));
  child->parent_ = this;
  child->scene_ = scene_;
  child->isTemplate_ = isTemplate_;
  child->destroyed_ = destroyed_;
  children_.push_back(std::move(child));
  return *children_.back();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& added = *component;
  added.gameObject_ = this;
  // Listed before the lifecycle hears of it, so that its Awake can already find it through
  // GetComponent.
  components_.push_back(std::move(component));
  if (IsLive()) Engine::Current().lifecycle().Attached(added);
}

bool GameObject::IsLive() const { return scene_ && !isTemplate_ && !scene_->building_; }

std::vector<std::unique_ptr<GameObject>>* GameObject::OwnerList() const {
  if (parent_) return &parent_->children_;
  if (!scene_) return nullptr;
  return isTemplate_ ? &scene_->templates_ : &scene_->roots_;
}

void GameObject::SetPlaceRecursive(Scene* scene, bool isTemplate) {
  HierarchyChanged();
  scene_ = scene;
  isTemplate_ = isTemplate;
  for (auto& child : children_) child->SetPlaceRecursive(scene, isTemplate);
}

void GameObject::MarkDestroyedRecursive() {
  destroyed_ = true;
  for (auto& child : children_) child->MarkDestroyedRecursive();
}

// The copies have no scene, so nothing here wakes them. destroyed_ and keepOnLoad_ are not carried
// over, and the caller sets the root copy's parent.
std::unique_ptr<GameObject> GameObject::CloneTree(CloneContext& context) const {
  auto copy = std::make_unique<GameObject>(name_);
  context.Map(this, copy.get());
  copy->activeSelf_ = activeSelf_;
  copy->transform_.SetLocalPosition(transform_.localPosition());
  copy->transform_.SetLocalRotation(transform_.localRotation());
  copy->transform_.SetLocalScale(transform_.localScale());
  copy->components_.reserve(components_.size());
  for (const auto& component : components_) {
    std::unique_ptr<Component> clone = component->Clone();
    context.Map(component.get(), clone.get());
    clone->gameObject_ = copy.get();
    copy->components_.push_back(std::move(clone));
  }
  copy->children_.reserve(children_.size());
  for (const auto& child : children_) {
    std::unique_ptr<GameObject> childCopy = child->CloneTree(context);
    childCopy->parent_ = copy.get();
    copy->children_.push_back(std::move(childCopy));
  }
  return copy;
}

// Asks for the object's own flag only, so an object under a hidden parent can still count as
// shown.
bool IsShown(const Ref<GameObject>& object) { return object && object->activeSelf(); }

void SetShown(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace spindrop
