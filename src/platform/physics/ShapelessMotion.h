#pragma once

#include <box2d/b2_math.h>
#include <box2d/b2_shape.h>

#include <optional>

class b2Body;

namespace spindrop {

// What the engine keeps of a body it moves itself: what Box2D keeps inside
// the body but its interface does not give back exactly.
struct ShapelessState {
  // The centre of mass where the last such step left it. Box2D keeps the
  // centre and works the origin out of it; its interface sets the origin only,
  // from which the centre comes back to the nearest float. None after
  // anything else placed the body or changed its mass.
  std::optional<b2Vec2> centre;
  float inverseInertia = 0.0f;  // as Box2D works it out of the last mass data
  float sleepTime = 0.0f;       // slow seconds, as Box2D counts them

  // The mass data was handed to the body: its centre moved, and Box2D worked
  // out its inertia about it.
  void MassSet(const b2Body& body, const b2MassData& data);
};

// Moves an awake dynamic body that has no shapes through one step as Box2D's
// world step moves it: gravity, the force and torque given, drag, Box2D's
// limits on a step's travel and turn, and its rule for falling asleep. The
// operations are Box2D's own, in its order, so the body ends where the
// world's step would have put it, to the bit. A world whose bodies have no
// shapes has nothing else for its step to do, and that step times each of its
// islands with the system clock.
void MoveShapelessBody(b2Body& body, b2Vec2 force, float torque, b2Vec2 gravity, float dt,
                       ShapelessState& state);

}  // namespace spindrop
