#pragma once

#include <string_view>

#include "platform/Vec2.h"

namespace spindrop {

class GameObject;

// Placement of a game object: position, rotation about the axis facing the
// viewer (degrees, counter-clockwise) and uniform scale, local to the parent.
// The children themselves are owned by the GameObject; the transform is the view
// of the tree that placement code works with.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  GameObject& gameObject() const { return *owner_; }

  Vec2 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec2 p) {
    localPosition_ = p;
    MarkMoved();
  }
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    MarkMoved();
  }
  float localScale() const { return localScale_; }
  void SetLocalScale(float s) {
    localScale_ = s;
    MarkMoved();
  }

  Vec2 position() const;
  void SetPosition(Vec2 world);
  float rotation() const;
  void SetRotation(float worldDegrees);
  float lossyScale() const;

  // The object's own up and right directions in world space.
  Vec2 up() const;
  Vec2 right() const;

  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;

  Transform* parent() const;
  // Moves the object under a new parent (null: the scene root). With
  // worldPositionStays the object keeps its place, turn and size on screen.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // Finds a descendant by a path of child names separated by '/'.
  Transform* Find(std::string_view path) const;

 private:
  // The world placement as worked out from the parent's, kept until this
  // object or an ancestor moves or changes parents: deep objects would
  // otherwise cost a walk up the tree, with trigonometry, per question. A stale
  // object's descendants are all stale too. An object's parent changes only in
  // SetParent, or before anything asked for its world placement.
  struct World {
    Vec2 position;
    float rotation = 0.0f;
    float scale = 1.0f;
  };
  const World& world() const;
  void MarkMoved();

  GameObject* owner_;
  Vec2 localPosition_;
  float localRotation_ = 0.0f;
  float localScale_ = 1.0f;
  mutable World world_;
  mutable bool worldStale_ = true;
};

}  // namespace spindrop
