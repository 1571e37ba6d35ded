#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string_view>

#include "platform/common/Vec2.h"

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
  void SetLocalPosition(Vec2 p) { Change(localPosition_, p, stamps_.placed); }
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) { Change(localRotation_, degrees, stamps_.placed); }
  float localScale() const { return localScale_; }
  void SetLocalScale(float s) { Change(localScale_, s, stamps_.scaled); }

  // When the local position or rotation, the local scale and the parent last
  // changed, on one counter that only goes up (0: not since the object was
  // made). Whoever noted the latest stamp can tell later what moved since.
  struct Stamps {
    std::uint64_t placed = 0;
    std::uint64_t scaled = 0;
    std::uint64_t reparented = 0;
  };
  const Stamps& stamps() const { return stamps_; }
  static std::uint64_t LatestStamp() { return stampCounter_; }
  // Someone keeps a record of this object's world placement: from now on a
  // change of it, or of any object above it (present or future), also sets
  // LatestWatchedStamp. Objects that change placement and nobody watches, as
  // most interface parts do, leave that stamp alone.
  void Watch();
  static std::uint64_t LatestWatchedStamp() { return watchedStampCounter_; }
  // Whether an object below this one is watched. A watch outlives what it was
  // kept for, so a yes may be out of date; a no never is.
  bool WatchedBelow() const;
  // The latest stamp of this object and all its ancestors, when its world
  // placement is at hand; above every stamp when it is not (unknown).
  std::uint64_t KnownLatestStampUpTheTree() const {
    return worldStale_ ? UINT64_MAX : world_.latestStamp;
  }
  // The same for the changes of scale and parent alone.
  std::uint64_t KnownLatestResizeStampUpTheTree() const {
    return worldStale_ ? UINT64_MAX : world_.latestResizeStamp;
  }

  Vec2 position() const { return world().position; }
  void SetPosition(Vec2 world);
  float rotation() const { return world().rotation; }
  void SetRotation(float worldDegrees);
  float lossyScale() const { return world().scale; }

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
    std::uint64_t latestStamp = 0;  // of this object and its ancestors
    std::uint64_t latestResizeStamp = 0;  // the same for scale and parent changes
  };
  // A turn kept with the angle it was worked out for, good for as long as the
  // angle stays the same to the bit: an object that only slides, or sits
  // unturned under a turning one, needs no trigonometry of its own.
  struct TurnMemo {
    float degrees = 0.0f;
    Vec2::Turn turn;  // of 0 degrees, to begin with
    bool Holds(float d) const {
      return std::bit_cast<std::uint32_t>(d) == std::bit_cast<std::uint32_t>(degrees);
    }
    Vec2::Turn For(float d) {
      if (!Holds(d)) *this = {d, Vec2::Turn::Of(d)};
      return turn;
    }
  };
  std::uint64_t LatestOwnStamp() const;
  std::uint64_t LatestOwnResizeStamp() const { return std::max(stamps_.scaled, stamps_.reparented); }
  const World& world() const { return worldStale_ ? Recompute() : world_; }
  const World& Recompute() const;
  // The turn by the world rotation, which the children of one object share.
  Vec2::Turn WorldTurn() const {
    const float degrees = world().rotation;
    return worldTurn_.Holds(degrees) ? worldTurn_.turn : NewWorldTurn(degrees);
  }
  Vec2::Turn NewWorldTurn(float degrees) const;
  void MarkMoved();
  static void MarkSubtreeMoved(GameObject& object);
  // Setting the value a field already has changes nothing, not even a stamp.
  template <class T>
  void Change(T& field, T value, std::uint64_t& stamp) {
    if (field == value) return;
    field = value;
    stamp = NextStamp();
    MarkMoved();
  }
  std::uint64_t NextStamp() const {
    ++stampCounter_;
    if (watched_) watchedStampCounter_ = stampCounter_;
    return stampCounter_;
  }

  inline static std::uint64_t stampCounter_ = 0;
  inline static std::uint64_t watchedStampCounter_ = 0;

  // The world placement and its flag last, next to the owner's list of
  // children: marking a subtree stale reads little else.
  GameObject* owner_;
  Vec2 localPosition_;
  float localRotation_ = 0.0f;
  float localScale_ = 1.0f;
  Stamps stamps_;
  mutable TurnMemo inverseTurn_;  // by minus the world rotation, back into the local frame
  bool watched_ = false;          // this object or one below it is watched
  mutable World world_;
  mutable bool worldStale_ = true;
  // A child worked its world placement out since this object was last marked
  // moved; without one, all the children are stale and a mark ends here.
  mutable bool freshChild_ = false;
  mutable TurnMemo worldTurn_;
};

}  // namespace spindrop
