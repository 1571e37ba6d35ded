/*
 * Copies each contact out of Box2D at the moment it begins, since the solver changes the
 * velocities later in the same step.
 */
#include "platform/physics/ContactRecorder.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "platform/physics/PhysicsRecords.h"

namespace spindrop {
namespace {

ColliderRecord& RecordOf(b2Fixture& fixture) {
  return *reinterpret_cast<ColliderRecord*>(fixture.GetUserData().pointer);
}

}  // namespace

void ContactRecorder::BeginContact(b2Contact* contact) {
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  const int count = contact->GetManifold()->pointCount;
  b2Vec2 point(0.0f, 0.0f);
  for (int i = 0; i < count; ++i) point += manifold.points[i];
  // Two points at x 0 and 1 give 0.5; without any, the sum stays at the origin and nothing is
  // divided by zero.
  if (count > 0) point *= 1.0f / static_cast<float>(count);

  b2Fixture& a = *contact->GetFixtureA();
  b2Fixture& b = *contact->GetFixtureB();
  begins_.push_back({RecordOf(a).component, RecordOf(b).component, point,
                     a.GetBody()->GetLinearVelocityFromWorldPoint(point),
                     b.GetBody()->GetLinearVelocityFromWorldPoint(point)});
}

void ContactRecorder::Forget(const Collider2D& collider) {
  // Entries are emptied, not erased, so an index loop over begins() keeps its place.
  for (Begin& begin : begins_)
    if (begin.a == &collider || begin.b == &collider) begin = {};
}

}  // namespace spindrop
