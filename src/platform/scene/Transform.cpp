/*
 * Keeps an object's placement relative to its parent and works out the world placement on demand.
 * A computed placement is cached until a move marks it stale, together with the parts of the
 * subtree that had been asked for theirs. The world setters convert to local values through the
 * parent. Changing parent also moves ownership between child, root and template lists, and then
 * tells the lifecycle of live objects.
 */
#include "platform/scene/Transform.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/Engine.h"
#include "platform/common/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Scene.h"

namespace spindrop {

namespace {

using ObjectList = std::vector<std::unique_ptr<GameObject>>;

ObjectList::iterator FindIn(ObjectList& list, const GameObject& object) {
  return std::find_if(list.begin(), list.end(),
                      [&](const std::unique_ptr<GameObject>& o) { return o.get() == &object; });
}

}  // namespace

// The parent's scale applies before its turn and position: under an unrotated parent at (10, 0)
// with scale 2, local (3, 0) lands at (16, 0). Asking the parent for its world first brings stale
// ancestors up to date as well.
const Transform::World& Transform::Recompute() const {
  if (const Transform* p = parent()) {
    const World& above = p->world();
    world_.position = above.position + (localPosition_ * above.scale).Rotated(p->WorldTurn());
    world_.rotation = above.rotation + localRotation_;
    world_.scale = above.scale * localScale_;
    // Taking the ancestors' latest stamp too makes a move higher up show in this object's stamp.
    world_.latestStamp = std::max(above.latestStamp, LatestOwnStamp());
    world_.latestResizeStamp = std::max(above.latestResizeStamp, LatestOwnResizeStamp());
    // Tells MarkSubtreeMoved that a child now holds a placement built on this one; without it the
    // walk would stop here and leave that child out of date.
    p->freshChild_ = true;
  } else {
    world_ = {localPosition_, localRotation_, localScale_, LatestOwnStamp(), LatestOwnResizeStamp()};
  }
  worldStale_ = false;
  return world_;
}

// A child with no rotation of its own has its parent's angle, so the parent's turn is copied when
// it already holds that angle.
Vec2::Turn Transform::NewWorldTurn(float degrees) const {
  const Transform* p = parent();
  if (p && p->worldTurn_.Holds(degrees)) worldTurn_ = p->worldTurn_;
  return worldTurn_.For(degrees);
}

std::uint64_t Transform::LatestOwnStamp() const {
  return std::max({stamps_.placed, stamps_.scaled, stamps_.reparented});
}

// The objects above a watched one are watched already: the walk stops there.
void Transform::Watch() {
  for (Transform* t = this; t && !t->watched_; t = t->parent()) t->watched_ = true;
}

// Looking at direct children is enough, since Watch marks every object between a watched one and
// its root.
bool Transform::WatchedBelow() const {
  for (const auto& child : owner_->children_)
    if (child->transform_.watched_) return true;
  return false;
}

// A stale object's subtree is stale already, and so are the children of an
// object none of which was asked for its placement: the walk stops there.
void Transform::MarkMoved() { MarkSubtreeMoved(*owner_); }

void Transform::MarkSubtreeMoved(GameObject& object) {
  Transform& t = object.transform_;
  if (t.worldStale_) return;
  t.worldStale_ = true;
  if (!t.freshChild_) return;
  // Cleared before the children are marked; the next child to recompute sets it again.
  t.freshChild_ = false;
  for (const auto& child : object.children_) MarkSubtreeMoved(*child);
}

void Transform::SetPosition(Vec2 world) {
  const Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

// Angles simply subtract: world 90 under a parent at 30 gives local 60.
void Transform::SetRotation(float worldDegrees) {
  const Transform* p = parent();
  SetLocalRotation(p ? worldDegrees - p->rotation() : worldDegrees);
}

Vec2 Transform::up() const { return Vec2{0.0f, 1.0f}.Rotated(WorldTurn()); }

Vec2 Transform::right() const { return Vec2{1.0f, 0.0f}.Rotated(WorldTurn()); }

Vec2 Transform::TransformPoint(Vec2 local) const {
  const World& w = world();
  return w.position + (local * w.scale).Rotated(WorldTurn());
}

// Most frames are not scaled, and a division by one changes nothing.
Vec2 Transform::InverseTransformPoint(Vec2 world) const {
  const World& w = this->world();
  // A frame of zero scale puts every local point at one place, so there is no inverse to compute.
  if (w.scale == 0.0f) return {};
  // Undoes TransformPoint in reverse order: position, then turn, then scale. World (16, 0) in an
  // unrotated frame at (10, 0) with scale 2 becomes (6, 0), then (3, 0).
  const Vec2 turned = (world - w.position).Rotated(inverseTurn_.For(-w.rotation));
  return w.scale == 1.0f ? turned : turned / w.scale;
}

Transform* Transform::parent() const {
  GameObject* p = owner_->parent_;
  return p ? &p->transform_ : nullptr;
}

// The refusals all come before the first change, so a refused move leaves the tree as it was.
// Naming the current parent again returns early and keeps the sibling order.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  GameObject& self = *owner_;
  GameObject* newParent = parent ? &parent->gameObject() : nullptr;
  if (newParent == self.parent_) return;
  // A cycle would leave objects owning one another and make walks up the parents endless.
  if (newParent && newParent->IsSelfOrUnder(self)) {
    Debug::LogError("SetParent: \"" + self.name() + "\" cannot go under itself or its child \"" +
                    newParent->name() + "\"");
    return;
  }
  ObjectList* from = self.OwnerList();
  if (!from) {
    Debug::LogError("SetParent: \"" + self.name() + "\" belongs to no scene");
    return;
  }
  if (!newParent && !self.scene_) {
    Debug::LogError("SetParent: \"" + self.name() + "\" has no scene to be a root of");
    return;
  }
  const bool toTemplate = newParent ? newParent->isTemplate_ : self.isTemplate_;
  if (toTemplate != self.isTemplate_) {
    Debug::LogError("SetParent: \"" + self.name() +
                    "\" cannot move between a template and a scene");
    return;
  }

  // Read while the old parent is still linked, because these values depend on it.
  const Vec2 worldPosition = position();
  const float worldRotation = rotation();
  const float worldScale = lossyScale();
  const bool wasActive = self.activeInHierarchy();

  auto it = FindIn(*from, self);
  // Ownership is taken out before the erase, which would otherwise free the object.
  std::unique_ptr<GameObject> owned = std::move(*it);
  from->erase(it);
  Scene* scene = newParent ? newParent->scene_ : self.scene_;
  self.parent_ = newParent;
  stamps_.reparented = NextStamp();
  // Must follow the change of parent_: placements cached below were built on the old parent.
  MarkMoved();
  if (watched_) {
    watched_ = false;  // so that the walk goes on up the new parents
    Watch();
  }
  ObjectList& to = newParent ? newParent->children_
                   : self.isTemplate_ ? scene->templates_
                                      : scene->roots_;
  to.push_back(std::move(owned));
  if (scene != self.scene_) self.SetPlaceRecursive(scene, self.isTemplate_);

  // Without this the local values stay and the world placement changes with the parent. World
  // scale 3 under a parent of scale 2 needs local 1.5; under a parent of scale 0 the local scale
  // is left alone.
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const float parentScale = parent ? parent->lossyScale() : 1.0f;
    if (parentScale != 0.0f) SetLocalScale(worldScale / parentScale);
  }

  if (!self.IsLive()) return;
  Lifecycle& lifecycle = Engine::Current().lifecycle();
  lifecycle.Reparented(self);
  // Compared with the state before the move, so only a real change is passed on, such as an active
  // object going under an inactive parent.
  const bool isActive = self.activeInHierarchy();
  if (isActive && !wasActive) lifecycle.Activated(self);
  if (!isActive && wasActive) lifecycle.Deactivated(self);
}

int Transform::childCount() const { return static_cast<int>(owner_->children_.size()); }

Transform* Transform::GetChild(int index) const {
  const auto& children = owner_->children_;
  if (index < 0 || index >= static_cast<int>(children.size()))
    throw std::out_of_range("\"" + owner_->name() + "\" has no child " + std::to_string(index) +
                            " (it has " + std::to_string(children.size()) + ")");
  return &children[index]->transform_;
}

// Roots and templates count within their own lists; an object in no list gives 0.
int Transform::GetSiblingIndex() const {
  ObjectList* list = owner_->OwnerList();
  if (!list) return 0;
  return static_cast<int>(FindIn(*list, *owner_) - list->begin());
}

void Transform::SetAsLastSibling() {
  ObjectList* list = owner_->OwnerList();
  if (!list) return;
  auto it = FindIn(*list, *owner_);
  // The others keep their order: moving B last turns A B C D into A C D B.
  std::rotate(it, it + 1, list->end());
}

void Transform::SetAsFirstSibling() {
  ObjectList* list = owner_->OwnerList();
  if (!list) return;
  auto it = FindIn(*list, *owner_);
  // Moving C first turns A B C D into C A B D.
  std::rotate(list->begin(), it, it + 1);
}

// Goes down one level of direct children per name. The first child with a matching name is taken
// and there is no going back: if only the second of two "Panel" children has a "Button",
// "Panel/Button" gives null. A trailing slash is ignored.
Transform* Transform::Find(std::string_view path) const {
  if (path.empty()) return nullptr;
  const GameObject* node = owner_;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const GameObject* next = nullptr;
    for (const auto& child : node->children_)
      if (child->name() == name) {
        next = child.get();
        break;
      }
    if (!next) return nullptr;
    node = next;
  }
  return const_cast<Transform*>(&node->transform_);
}

}  // namespace spindrop
