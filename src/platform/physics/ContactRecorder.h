#pragma once

#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>

#include <vector>

namespace spindrop {

class Collider2D;

// Notes the solid contacts that begin inside b2World::Step. Nothing of the
// game may run inside Box2D's callbacks, so they are delivered after the step.
class ContactRecorder : public b2ContactListener {
 public:
  struct Begin {
    Collider2D* a = nullptr;  // null once that collider is destroyed
    Collider2D* b = nullptr;
    b2Vec2 point{0.0f, 0.0f};
    b2Vec2 velocityA{0.0f, 0.0f};  // at the point, when the contact began
    b2Vec2 velocityB{0.0f, 0.0f};
  };

  void BeginContact(b2Contact* contact) override;

  void Clear() { begins_.clear(); }
  // The collider is going: its contacts are not delivered.
  void Forget(const Collider2D& collider);
  std::vector<Begin>& begins() { return begins_; }

 private:
  std::vector<Begin> begins_;
};

}  // namespace spindrop
