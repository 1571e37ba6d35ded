/*
 * Gives physics tests an engine with an empty scene, helpers that build objects with bodies and
 * colliders, and a log of the contacts each object receives. A test makes an object first, adds a
 * body and shapes to it, runs some frames, then reads the object's log. Contacts travel from the
 * physics world through the component callbacks into ContactLog.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace spindrop {

// Notes every enter it is handed, by the other collider's object name.
class ContactLog : public ComponentOf<ContactLog> {
 public:
  void OnTriggerEnter2D(Collider2D& other) override {
    // The name is copied, so the entry can still be read after the other object is destroyed.
    triggers.push_back(other.gameObject().name());
  }
  void OnCollisionEnter2D(const Collision2D& collision) override {
    collisions.push_back(collision);
  }

  std::vector<std::string> triggers;
  std::vector<Collision2D> collisions;
};

// Moves or turns its object by a fixed amount every physics step, as the
// game's targets do.
class PlacementMover : public ComponentOf<PlacementMover> {
 public:
  // Called once per physics step, so the distance covered depends on the number of steps: after 10
  // steps the object has moved by ten times step.
  void FixedUpdate() override {
    transform().SetPosition(transform().position() + step);
    transform().SetLocalRotation(transform().localRotation() + degreesPerStep);
  }

  Vec2 step;
  float degreesPerStep = 0.0f;
};

// An empty scene; objects are placed by hand and every frame is exactly one
// physics step.
class PhysicsScene : public testing::Test {
 protected:
  using BodyType = Rigidbody2D::BodyType;

  PhysicsScene() {
    engine.scenes().Register(0, "Physics", [](Scene&) {});
    // Loaded in the constructor, so that there is an active scene by the time a test calls Make.
    engine.scenes().LoadNow(0);
  }

  GameObject& Make(const std::string& name, Vec2 position, GameObject* parent = nullptr) {
    GameObject& object =
        engine.scenes().active().CreateObject(name, parent ? &parent->transform() : nullptr);
    object.transform().SetPosition(position);
    // Every object made here carries a log; Log dereferences the component without a check and
    // relies on this.
    object.AddComponent<ContactLog>();
    return object;
  }
  Rigidbody2D& AddBody(GameObject& object, BodyType type) {
    auto& body = object.AddComponent<Rigidbody2D>();
    body.SetBodyType(type);
    return body;
  }
  BoxCollider2D& AddBox(GameObject& object, Vec2 size, bool trigger) {
    auto& box = object.AddComponent<BoxCollider2D>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    return box;
  }
  CircleCollider2D& AddCircle(GameObject& object, float radius, bool trigger) {
    auto& circle = object.AddComponent<CircleCollider2D>();
    circle.SetRadius(radius);
    circle.SetTrigger(trigger);
    return circle;
  }

  static ContactLog& Log(const GameObject& object) { return *object.GetComponent<ContactLog>(); }
  static const std::vector<std::string>& Triggers(const GameObject& object) {
    return Log(object).triggers;
  }

  void Frames(int count) {
    // Steps by exactly the fixed delta, so that count is also the number of physics steps at a
    // time scale of 1.
    for (int i = 0; i < count; ++i) engine.Step(Clock::kFixedDeltaTime);
  }

  Engine engine{EngineSettings{.memoryPrefs = true}};
  // Must stay declared after engine: members are initialised in order, and this one is taken from
  // the engine.
  PhysicsWorld& world = engine.physics();
};

}  // namespace spindrop
