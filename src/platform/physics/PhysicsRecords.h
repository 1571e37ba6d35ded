#pragma once

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicsUnits.h"
#include "platform/physics/PlacementWatch.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/ShapelessMotion.h"

namespace spindrop {

class Collider2D;
class GameObject;

inline b2BodyType ToBox2D(Rigidbody2D::BodyType type) {
  switch (type) {
    case Rigidbody2D::BodyType::Dynamic:
      return b2_dynamicBody;
    case Rigidbody2D::BodyType::Kinematic:
      return b2_kinematicBody;
    case Rigidbody2D::BodyType::Static:
      return b2_staticBody;
  }
  return b2_staticBody;
}

inline b2Transform IdentityTransform() { return {b2Vec2(0.0f, 0.0f), b2Rot(0.0f)}; }

// Box2D's rotation by an angle in degrees, kept with the angle it was worked
// out for: an object that slides without turning needs no new sine and cosine.
struct RotationMemo {
  float degrees = 0.0f;
  b2Rot q{0.0f};

  const b2Rot& For(float d) {
    if (std::bit_cast<std::uint32_t>(d) != std::bit_cast<std::uint32_t>(degrees)) {
      degrees = d;
      q = b2Rot(ToRadians(d));
    }
    return q;
  }
};

// The world's side of a Rigidbody2D. What every step reads comes first, so
// that a step's pass over the records touches as little memory as it can.
struct BodyRecord {
  static constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();

  const GameObject* object = nullptr;  // the component's, at hand without a look into it
  b2Body* body = nullptr;  // only while dynamic or holding solid shapes
  PlacementWatch placement;  // what moved the object since it was last synced
  bool settingsChanged = true;  // by the component since they were last read
  bool massDirty = true;        // shapes, type or mass changed: mass data to recompute
  // What carried the body in this step: null when it kept its place, the
  // object whose placement changed when it moved with that object (so did
  // every host under it), or this record when it moved on its own.
  const void* movedWith = nullptr;
  PlacementWatch::Difference placementChange;  // in this step, before the world stepped
  // Where the body is in the world as last synced or stepped (what its
  // triggers are tested at); Box2D's own body, when it has one, stands there.
  b2Transform pose = IdentityTransform();
  b2Transform beforeStep = IdentityTransform();
  RotationMemo turn;         // of the object's world rotation, for the pose without a Box2D body
  b2Vec2 force{0.0f, 0.0f};  // queued for the next step, newtons
  float torque = 0.0f;
  // For the steps the engine moves the body itself, while no shape is solid.
  ShapelessState shapeless;

  Rigidbody2D* component = nullptr;
  // Settings as last handed to Box2D; NaN compares unequal, so all go at first.
  float gravityScale = kUnset;
  float mass = kUnset;
  float linearDrag = kUnset;
  float angularDrag = kUnset;
  bool freezeRotation = false;
  b2MassData shapeMass;  // sum over the shapes while recomputing
};

// The world's side of a Collider2D; as for a body, what every step reads
// comes first.
struct ColliderRecord {
  explicit ColliderRecord(ColliderShape::Kind kind) : shape(kind) {}

  const GameObject* object = nullptr;  // the component's, at hand without a look into it
  BodyRecord* body = nullptr;   // the attached body, when it is in the world
  bool waitingForBody = false;  // attached to a body that is not in the world
  bool needsResolve = true;     // the attached body may have changed
  bool settingsChanged = true;  // settings or shape, by the component since last read
  bool shapeDirty = true;
  bool shapeBuilt = false;
  bool rebuilt = false;  // shape built since the trigger proxies were last updated
  // Of the object and its ancestors below its body's object, or up to the
  // root without a body: the body watches the rest.
  PlacementWatch placement;
  // What carried the collider's own placement in this step, as for a body;
  // the host's placement when the collider has no body.
  const void* placementMover = nullptr;
  // Trigger tracking: the tree proxy, the host placement it was last put at,
  // and what carried the host in this step (as for a body; this record also
  // when its shape was built anew). Two colliders carried by the same object
  // kept their places relative to each other.
  int proxy = b2_nullNode;
  b2Transform hostTransform = IdentityTransform();
  const void* movedWith = nullptr;
  b2Transform pose = IdentityTransform();  // world placement of a collider without a body

  Collider2D* component = nullptr;
  float scale = BodyRecord::kUnset;
  b2Transform frame = IdentityTransform();  // collider frame in the host frame
  b2Body* host = nullptr;                   // own static body of a solid collider without a body
  b2Fixture* fixture = nullptr;
  // Settings as last read from the component.
  bool isTrigger = false;
  std::uint16_t categoryBits = 0;
  std::uint16_t maskBits = 0;
  float friction = BodyRecord::kUnset;
  float bounciness = BodyRecord::kUnset;
  float density = BodyRecord::kUnset;
  ColliderShape shape;  // in the host's frame: its body's, or its own placement
};

}  // namespace spindrop
