#include "platform/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/common/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactDelivery.h"
#include "platform/physics/ContactRecorder.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/PhysicsUnits.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TriggerTracker.h"
#include "platform/scene/GameObject.h"

namespace spindrop {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A child collider's place in its body comes from two world placements, which
// carry rounding: smaller differences are not a move (metres, sine and cosine).
constexpr float kFrameTolerance = 1e-5f;
constexpr float kScaleTolerance = 1e-5f;  // relative
// A body without shapes turns like a disc 100 units across.
constexpr float kBareRadius = 0.5f;
// Box2D needs a positive inertia about the centre of mass after it subtracts
// m * |c|^2 in floats; keep it clear of that rounding.
constexpr float kMinCentralInertia = 1e-4f;

using Change = PlacementWatch::Change;
using Difference = PlacementWatch::Difference;

b2Transform PoseOf(const Transform& t) {
  return {ToMetres(t.position()), b2Rot(ToRadians(t.rotation()))};
}

bool SameTransform(const b2Transform& a, const b2Transform& b) {
  return a.p == b.p && a.q.s == b.q.s && a.q.c == b.q.c;
}

bool NearTransform(const b2Transform& a, const b2Transform& b) {
  return b2DistanceSquared(a.p, b.p) <= kFrameTolerance * kFrameTolerance &&
         std::abs(a.q.s - b.q.s) <= kFrameTolerance && std::abs(a.q.c - b.q.c) <= kFrameTolerance;
}

bool NearScale(float a, float b) {
  return std::abs(a - b) <= kScaleTolerance * std::max(std::abs(a), std::abs(b));
}

std::string Describe(const Component& component) {
  return component.TypeName() + " on '" + component.gameObject().name() + "'";
}

float NonNegative(float value, const char* name, const Component& component) {
  if (value >= 0.0f) return value;
  Debug::LogError(Describe(component) + ": " + name + " must not be negative, using 0");
  return 0.0f;
}

// What carried an object in this step (see BodyRecord::movedWith); `self`
// stands for a move of its own.
const void* CarrierOf(const Difference& difference, const void* self) {
  switch (difference.change) {
    case Change::None:
      return nullptr;
    case Change::Moved:
      return difference.mover;
    case Change::Reparented:
      return self;
  }
  return self;
}

// Where the collider's watch stops: at its body's object, whose own watch
// covers the rest of the chain.
const GameObject* WatchTop(const ColliderRecord& record) {
  return record.body ? record.body->object : nullptr;
}

// The body's object or an ancestor changed size or parents: the collider's
// scale may have changed with it, though not its frame in the body.
bool BodyRescaled(const ColliderRecord& record) {
  if (!record.body) return false;
  const Difference& change = record.body->placementChange;
  return change.change == Change::Reparented || change.scaled;
}

// What carried the collider's host since its proxy was last placed at
// `record.hostTransform`.
const void* HostCarrier(const ColliderRecord& record, const b2Transform& now) {
  if (record.rebuilt) return &record;
  if (SameTransform(now, record.hostTransform)) return nullptr;
  const void* carrier = record.body ? record.body->movedWith : record.placementMover;
  return carrier ? carrier : &record;
}

// Only a dynamic body or one with solid shapes has anything to do in Box2D;
// the others are placements their triggers are tested at, kept out of Box2D's
// loops over its bodies.
bool NeedsBox2D(const b2Body& body) {
  return body.GetType() == b2_dynamicBody || body.GetFixtureList() != nullptr;
}

b2Filter FilterOf(const ColliderRecord& record) {
  b2Filter filter;
  filter.categoryBits = record.categoryBits;
  filter.maskBits = record.maskBits;
  return filter;
}

}  // namespace

struct PhysicsWorld::Impl {
  explicit Impl(PhysicsWorld& owner) : owner(owner) { world.SetContactListener(&contacts); }

  // Bodies.
  void SyncBody(BodyRecord& record);
  void EnsureBody(BodyRecord& record);
  void ReleaseBody(BodyRecord& record);
  void ApplySettings(BodyRecord& record);
  void MarkMassDirty(BodyRecord& record);
  void ApplyMasses();
  void ApplyMass(BodyRecord& record);
  void ApplyForces();
  // Box2D starts a body's count of slow seconds again whenever it wakes it.
  static void Wake(BodyRecord& record);
  // The game placed the body: Box2D works its centre out of the new origin.
  static void Place(BodyRecord& record, const Transform& t);
  // Whether any shape is solid: without one, the world's step has no contact
  // to solve and only moves the dynamic bodies, which the engine does itself,
  // writing each back as it goes: one pass over the records instead of two.
  bool AnySolidShape() const;
  void MoveShapelessBodies(float dt);
  void WriteBack(BodyRecord& record);  // of a record with a Box2D body
  void DetachColliders(const BodyRecord& record);

  // Colliders.
  void SyncCollider(ColliderRecord& record);
  void ReadSettings(ColliderRecord& record);
  bool Resolve(ColliderRecord& record);
  void UpdateFrame(ColliderRecord& record);
  void Rebuild(ColliderRecord& record);
  void Detach(ColliderRecord& record);
  void CreateFixture(ColliderRecord& record);
  void DestroyFixture(ColliderRecord& record);
  b2Body& Host(ColliderRecord& record);
  b2Transform HostTransform(const ColliderRecord& record) const;
  void UpdateProxy(ColliderRecord& record);

  void Deliver();
  // Whether a step of the Box2D world would change nothing: no body in it is
  // awake, and nothing was placed, added or refiltered in it since the last
  // step (those make work for its next step even while everything sleeps).
  bool Box2DIdle() const;

  PhysicsWorld& owner;
  ContactRecorder contacts;
  TriggerTracker triggers;
  b2World world{ToMetres({0.0f, -981.0f})};
  std::vector<std::unique_ptr<BodyRecord>> bodies;
  std::vector<std::unique_ptr<ColliderRecord>> colliders;
  bool touchedSinceStep = true;
  // Whether any body has mass data to recompute, or a force or torque queued:
  // most steps have neither, and need not look at every body for them.
  bool massesDirty = true;
  bool forcesQueued = false;
  // Whether the next step has to sync the records with their components and
  // objects: something was added, removed, set or rebuilt, or a watched
  // placement changed after `watchedSeen`. A step that need not leaves every
  // record as the last sync left it.
  bool syncNeeded = true;
  std::uint64_t watchedSeen = 0;
  bool NeedsSync() const { return syncNeeded || Transform::LatestWatchedStamp() > watchedSeen; }
  void Sync();
  // A body was moved by the world's own step.
  bool movedInStep = false;
};

// ---- Bodies ----------------------------------------------------------------

// Kinematic and static bodies follow their objects; a dynamic body is moved
// too when the game placed its object (or a parent) since the last step, and
// keeps its velocity.
void PhysicsWorld::Impl::SyncBody(BodyRecord& record) {
  if (record.body && !NeedsBox2D(*record.body)) ReleaseBody(record);
  if (record.settingsChanged && record.body) ApplySettings(record);
  const GameObject& object = *record.object;
  record.placementChange = record.placement.Compare(object);
  record.movedWith = CarrierOf(record.placementChange, &record);
  if (record.placementChange.change != Change::None) {
    const Transform& t = object.transform();
    if (record.body) {
      Place(record, t);
      Wake(record);
      touchedSinceStep = true;
    } else {
      record.pose = {ToMetres(t.position()), record.turn.For(t.rotation())};
    }
    record.placement.Take();
  }
  if (record.body) record.pose = record.beforeStep = record.body->GetTransform();
}

void PhysicsWorld::Impl::EnsureBody(BodyRecord& record) {
  if (record.body) return;
  const Rigidbody2D& rb = *record.component;
  b2BodyDef def;
  def.type = ToBox2D(rb.bodyType());
  def.position = ToMetres(rb.transform().position());
  def.angle = ToRadians(rb.transform().rotation());
  record.body = world.CreateBody(&def);
  touchedSinceStep = true;
  record.pose = record.beforeStep = record.body->GetTransform();
  // A new Box2D body has none of the settings yet.
  record.gravityScale = record.mass = record.linearDrag = record.angularDrag = BodyRecord::kUnset;
  record.freezeRotation = false;
  record.settingsChanged = true;
  MarkMassDirty(record);
}

void PhysicsWorld::Impl::ReleaseBody(BodyRecord& record) {
  world.DestroyBody(record.body);
  record.body = nullptr;
}

void PhysicsWorld::Impl::ApplySettings(BodyRecord& record) {
  record.settingsChanged = false;
  const Rigidbody2D& rb = *record.component;
  if (rb.gravityScale() != record.gravityScale) {
    record.gravityScale = rb.gravityScale();
    record.body->SetGravityScale(rb.gravityScale());
  }
  if (rb.linearDrag() != record.linearDrag) {
    record.linearDrag = rb.linearDrag();
    record.body->SetLinearDamping(NonNegative(rb.linearDrag(), "linearDrag", rb));
  }
  if (rb.angularDrag() != record.angularDrag) {
    record.angularDrag = rb.angularDrag();
    record.body->SetAngularDamping(NonNegative(rb.angularDrag(), "angularDrag", rb));
  }
  if (rb.freezeRotation() != record.freezeRotation) {
    record.freezeRotation = rb.freezeRotation();
    record.body->SetFixedRotation(rb.freezeRotation());
    MarkMassDirty(record);
  }
  if (rb.mass() != record.mass) {
    record.mass = rb.mass();
    if (!(rb.mass() > 0.0f)) Debug::LogError(Describe(rb) + ": mass must be positive, using 1");
    MarkMassDirty(record);
  }
}

void PhysicsWorld::Impl::MarkMassDirty(BodyRecord& record) {
  record.massDirty = true;
  massesDirty = true;
}

// Box2D would take the mass from the shapes; the game gives it on the body.
// The shapes still give the centre of mass and the spread of the inertia.
void PhysicsWorld::Impl::ApplyMasses() {
  if (!massesDirty) return;
  massesDirty = false;
  bool any = false;
  for (auto& body : bodies) {
    if (!body->massDirty) continue;
    body->shapeMass.mass = 0.0f;
    body->shapeMass.center.SetZero();  // b2Vec2 does not zero itself
    body->shapeMass.I = 0.0f;
    any = true;
  }
  if (!any) return;
  for (auto& collider : colliders) {
    BodyRecord* body = collider->body;
    if (!body || !body->massDirty || !collider->shapeBuilt) continue;
    b2MassData shape;
    collider->shape.shape().ComputeMass(&shape, std::max(collider->density, 0.0f));
    body->shapeMass.mass += shape.mass;
    body->shapeMass.center += shape.mass * shape.center;
    body->shapeMass.I += shape.I;
  }
  for (auto& body : bodies)
    if (body->massDirty) ApplyMass(*body);
}

void PhysicsWorld::Impl::ApplyMass(BodyRecord& record) {
  record.massDirty = false;
  if (!record.body || record.body->GetType() != b2_dynamicBody) return;
  const float mass = record.component->mass() > 0.0f ? record.component->mass() : 1.0f;
  const b2MassData& shapes = record.shapeMass;
  b2MassData data;
  data.mass = mass;
  data.center.SetZero();
  float centralInertia = 0.5f * mass * kBareRadius * kBareRadius;
  if (shapes.mass > 0.0f) {
    data.center = (1.0f / shapes.mass) * shapes.center;
    const float originInertia = shapes.I * (mass / shapes.mass);
    centralInertia = originInertia - mass * b2Dot(data.center, data.center);
  }
  const float offCentre = mass * b2Dot(data.center, data.center);
  data.I = std::max(centralInertia, kMinCentralInertia * (mass + offCentre)) + offCentre;
  record.body->SetMassData(&data);
  record.shapeless.MassSet(*record.body, data);
}

void PhysicsWorld::Impl::ApplyForces() {
  if (!forcesQueued) return;
  forcesQueued = false;
  for (auto& record : bodies) {
    if (record->force.x == 0.0f && record->force.y == 0.0f && record->torque == 0.0f) continue;
    if (record->body) {  // Box2D moves only dynamic bodies by forces
      record->body->ApplyForceToCenter(record->force, true);
      record->body->ApplyTorque(record->torque, true);
    }
    record->force.SetZero();
    record->torque = 0.0f;
  }
}

void PhysicsWorld::Impl::Wake(BodyRecord& record) {
  record.body->SetAwake(true);
  record.shapeless.sleepTime = 0.0f;
}

void PhysicsWorld::Impl::Place(BodyRecord& record, const Transform& t) {
  record.body->SetTransform(ToMetres(t.position()), ToRadians(t.rotation()));
  record.shapeless.centre.reset();
}

bool PhysicsWorld::Impl::AnySolidShape() const {
  for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext())
    if (body->GetFixtureList()) return true;
  return false;
}

// Only dynamic bodies are in the Box2D world when no shape is solid. A force
// on a sleeping body wakes it, as Box2D's ApplyForce does.
void PhysicsWorld::Impl::MoveShapelessBodies(float dt) {
  // Nothing to move and no force to clear: the steps while only triggers are
  // carried about need no pass over the bodies.
  if (!forcesQueued && world.GetBodyCount() == 0) return;
  // Without a force queued every sum is zero, and the records need not be
  // read that far.
  const bool anyPushed = forcesQueued;
  forcesQueued = false;
  const b2Vec2 gravity = world.GetGravity();
  for (auto& record : bodies) {
    const bool pushed =
        anyPushed && (record->force.x != 0.0f || record->force.y != 0.0f || record->torque != 0.0f);
    if (b2Body* body = record->body) {
      if (pushed && !body->IsAwake()) Wake(*record);
      if (body->IsAwake())
        MoveShapelessBody(*body, record->force, record->torque, gravity, dt, record->shapeless);
      WriteBack(*record);
    }
    if (!pushed) continue;  // nothing to clear: the sums start from zero
    record->force.SetZero();
    record->torque = 0.0f;
  }
}

// The object follows its body, and the world takes that move as seen: a sync
// would find nothing else changed by it, unless something under the object
// has a record of its own, which has yet to follow.
void PhysicsWorld::Impl::WriteBack(BodyRecord& record) {
  const b2Transform& now = record.body->GetTransform();
  const b2Transform before = record.beforeStep;
  if (SameTransform(now, before)) return;
  movedInStep = true;
  record.movedWith = &record;
  record.pose = record.beforeStep = now;  // where the next step starts from
  if (record.body->GetType() != b2_dynamicBody) return;
  Transform& t = record.component->transform();
  const bool allSeen = Transform::LatestWatchedStamp() == watchedSeen;
  t.SetPosition(ToUnits(now.p));
  if (now.q.s != before.q.s || now.q.c != before.q.c)
    t.SetRotation(ToDegrees(record.body->GetAngle()));
  record.placement.Take();
  if (t.WatchedBelow())
    syncNeeded = true;
  else if (allSeen)
    watchedSeen = Transform::LatestWatchedStamp();
}

// The body leaves the world: its colliders take part in nothing until they
// find their body again.
void PhysicsWorld::Impl::DetachColliders(const BodyRecord& record) {
  for (auto& collider : colliders) {
    if (collider->body != &record) continue;
    Detach(*collider);
    collider->body = nullptr;
    collider->waitingForBody = true;
    collider->needsResolve = true;
  }
}

// ---- Colliders -------------------------------------------------------------

void PhysicsWorld::Impl::SyncCollider(ColliderRecord& record) {
  const GameObject& object = *record.object;
  if (record.settingsChanged) ReadSettings(record);
  Difference difference = record.placement.Compare(object, WatchTop(record));
  if (difference.change == Change::Reparented) record.needsResolve = true;
  if (record.needsResolve && Resolve(record)) difference.change = Change::Reparented;
  record.placementMover = CarrierOf(difference, &record);
  if (difference.change != Change::None) record.placement.Take();
  if (difference.change != Change::None || BodyRescaled(record)) UpdateFrame(record);
  if (record.shapeDirty) Rebuild(record);
}

void PhysicsWorld::Impl::ReadSettings(ColliderRecord& record) {
  record.settingsChanged = false;
  const Collider2D& c = *record.component;
  if (record.shape.Read(c)) record.shapeDirty = true;
  if (c.isTrigger() != record.isTrigger) {
    record.isTrigger = c.isTrigger();
    record.shapeDirty = true;  // a trigger has no fixture
    triggers.Requery(record);
  }
  if (c.categoryBits() != record.categoryBits || c.maskBits() != record.maskBits) {
    record.categoryBits = c.categoryBits();
    record.maskBits = c.maskBits();
    if (record.fixture) {
      record.fixture->SetFilterData(FilterOf(record));
      touchedSinceStep = true;
    }
    triggers.Requery(record);
  }
  if (c.friction() != record.friction) {
    record.friction = c.friction();
    if (record.fixture) record.fixture->SetFriction(c.friction());
  }
  if (c.bounciness() != record.bounciness) {
    record.bounciness = c.bounciness();
    if (record.fixture) record.fixture->SetRestitution(c.bounciness());
  }
  if (c.density() != record.density) {
    record.density = NonNegative(c.density(), "density", c);
    if (record.body) MarkMassDirty(*record.body);
  }
}

// Finds the body the collider belongs to now; true when that changed.
bool PhysicsWorld::Impl::Resolve(ColliderRecord& record) {
  record.needsResolve = false;
  const Rigidbody2D* rb = record.component->attachedRigidbody();
  BodyRecord* body = rb && rb->world_ == &owner ? static_cast<BodyRecord*>(rb->body_) : nullptr;
  const bool waiting = rb && !body;
  if (body == record.body && waiting == record.waitingForBody) return false;
  Detach(record);
  record.body = body;
  record.waitingForBody = waiting;
  record.shapeDirty = true;
  return true;
}

// The collider frame in its host's frame, and the scale of the shape: a
// change of either means a new shape.
void PhysicsWorld::Impl::UpdateFrame(ColliderRecord& record) {
  const Transform& t = record.object->transform();
  const float scale = t.lossyScale();
  b2Transform frame = IdentityTransform();
  if (record.body) {
    const GameObject& bodyObject = *record.body->object;
    if (&bodyObject != record.object)
      frame = b2MulT(PoseOf(bodyObject.transform()), PoseOf(t));
  } else {
    record.pose = PoseOf(t);
    if (record.host) {
      record.host->SetTransform(record.pose.p, record.pose.q.GetAngle());
      touchedSinceStep = true;
    }
  }
  if (NearScale(scale, record.scale) && NearTransform(frame, record.frame)) return;
  record.scale = scale;
  record.frame = frame;
  record.shapeDirty = true;
}

void PhysicsWorld::Impl::Rebuild(ColliderRecord& record) {
  record.shapeDirty = false;
  DestroyFixture(record);
  const ColliderShape::Result result = record.waitingForBody
                                           ? ColliderShape::Result::Degenerate
                                           : record.shape.Build(record.scale, record.frame);
  if (result == ColliderShape::Result::Invalid)
    Debug::LogError(Describe(*record.component) + ": " + record.shape.problem());
  if (result != ColliderShape::Result::Built) {
    Detach(record);  // a shape too small for Box2D waits until it has grown
    return;
  }
  record.shapeBuilt = true;
  record.rebuilt = true;
  if (record.body) MarkMassDirty(*record.body);
  if (!record.isTrigger) {
    CreateFixture(record);
  } else if (record.host) {
    world.DestroyBody(record.host);
    record.host = nullptr;
  }
  if (record.proxy == b2_nullNode) {
    record.hostTransform = HostTransform(record);
    triggers.Add(record);
  }
}

void PhysicsWorld::Impl::Detach(ColliderRecord& record) {
  DestroyFixture(record);
  if (record.host) {
    world.DestroyBody(record.host);
    record.host = nullptr;
  }
  triggers.Remove(record);
  record.shapeBuilt = false;
}

// Triggers get no fixture: their overlaps are the tracker's, and Box2D's own
// contacts are left to solid shapes.
void PhysicsWorld::Impl::CreateFixture(ColliderRecord& record) {
  b2FixtureDef def;
  def.shape = &record.shape.shape();
  def.friction = record.friction;
  def.restitution = record.bounciness;
  def.density = 0.0f;  // the mass comes from the body
  def.filter = FilterOf(record);
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&record);
  if (record.body) EnsureBody(*record.body);
  b2Body& target = record.body ? *record.body->body : Host(record);
  record.fixture = target.CreateFixture(&def);
  target.SetAwake(true);
  touchedSinceStep = true;
}

void PhysicsWorld::Impl::DestroyFixture(ColliderRecord& record) {
  if (!record.fixture) return;
  record.fixture->GetBody()->DestroyFixture(record.fixture);
  record.fixture = nullptr;
  touchedSinceStep = true;
  syncNeeded = true;  // its body may have nothing left to do in Box2D
  if (record.body) MarkMassDirty(*record.body);
}

// A solid collider without a body still stops dynamic bodies: it gets a
// static body of its own at its object's placement.
b2Body& PhysicsWorld::Impl::Host(ColliderRecord& record) {
  if (!record.host) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = record.pose.p;
    def.angle = record.pose.q.GetAngle();
    record.host = world.CreateBody(&def);
  }
  return *record.host;
}

b2Transform PhysicsWorld::Impl::HostTransform(const ColliderRecord& record) const {
  return record.body ? record.body->pose : record.pose;
}

void PhysicsWorld::Impl::UpdateProxy(ColliderRecord& record) {
  if (record.proxy == b2_nullNode) return;
  const b2Transform now = HostTransform(record);
  record.movedWith = HostCarrier(record, now);
  record.rebuilt = false;
  if (!record.movedWith) return;
  const b2Transform from = record.hostTransform;
  record.hostTransform = now;
  triggers.Move(record, from);
}

// By index, and reading each event afresh: a handler may free colliders (an
// unload), which clears their side of the events still to come.
void PhysicsWorld::Impl::Deliver() {
  std::vector<TriggerTracker::Enter>& enters = triggers.enters();
  for (std::size_t i = 0; i < enters.size(); ++i) ContactDelivery::Trigger(enters[i]);
  enters.clear();
  std::vector<ContactRecorder::Begin>& begins = contacts.begins();
  for (std::size_t i = 0; i < begins.size(); ++i) ContactDelivery::Collision(begins[i]);
  contacts.Clear();
}

bool PhysicsWorld::Impl::Box2DIdle() const {
  if (touchedSinceStep) return false;
  for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext())
    if (body->IsAwake()) return false;
  return true;
}

// ---- The world -------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}

// Components may outlive the world (a test's objects): they forget it.
PhysicsWorld::~PhysicsWorld() {
  for (auto& record : impl_->bodies) {
    record->component->body_ = nullptr;
    record->component->world_ = nullptr;
  }
  for (auto& record : impl_->colliders) {
    record->component->proxy_ = nullptr;
    record->component->world_ = nullptr;
  }
}

// Watched placements change nowhere while nothing is marked; a step like that
// (the second of a frame mostly) has nothing to read from the objects.
void PhysicsWorld::Impl::Sync() {
  syncNeeded = false;
  for (auto& body : bodies) SyncBody(*body);
  for (auto& collider : colliders) SyncCollider(*collider);
  watchedSeen = Transform::LatestWatchedStamp();
}

void PhysicsWorld::Step(float dt) {
  Impl& w = *impl_;
  const bool synced = w.NeedsSync();
  if (synced) w.Sync();
  w.ApplyMasses();
  w.contacts.Clear();
  w.movedInStep = false;
  // Box2D times every step it takes, island by island; a world that sleeps,
  // or has no contact to solve, is not worth that.
  if (!w.AnySolidShape()) {
    w.MoveShapelessBodies(dt);
    w.touchedSinceStep = false;
  } else {
    w.ApplyForces();
    if (!w.Box2DIdle()) {
      w.world.Step(dt, kVelocityIterations, kPositionIterations);
      w.touchedSinceStep = false;
    }
    for (auto& body : w.bodies)
      if (body->body) w.WriteBack(*body);
  }
  // Without a sync, only what the world's step moved can have left its place.
  if (synced || w.movedInStep)
    for (auto& collider : w.colliders) w.UpdateProxy(*collider);
  w.triggers.Update();
  w.Deliver();
}

Vec2 PhysicsWorld::gravity() const { return ToUnits(impl_->world.GetGravity()); }

void PhysicsWorld::SetGravity(Vec2 gravity) {
  impl_->world.SetGravity(ToMetres(gravity));
  for (auto& record : impl_->bodies)
    if (record->body) Impl::Wake(*record);
}

void PhysicsWorld::Add(Rigidbody2D& body) {
  if (body.world_) return;
  auto record = std::make_unique<BodyRecord>();
  record->component = &body;
  record->object = &body.gameObject();
  record->pose = PoseOf(body.transform());
  if (body.bodyType() == Rigidbody2D::BodyType::Dynamic) impl_->EnsureBody(*record);
  record->placement.Take();
  impl_->MarkMassDirty(*record);
  body.body_ = record.get();
  body.world_ = this;
  body.transform().Watch();
  impl_->syncNeeded = true;
  for (auto& collider : impl_->colliders)
    if (collider->object->IsSelfOrUnder(body.gameObject()))
      collider->needsResolve = true;
  impl_->bodies.push_back(std::move(record));
}

void PhysicsWorld::Remove(Rigidbody2D& body) {
  if (body.world_ != this) return;
  auto& list = impl_->bodies;
  const auto found = std::find_if(list.begin(), list.end(),
                                  [&](const auto& record) { return record->component == &body; });
  impl_->DetachColliders(**found);
  if ((*found)->body) impl_->ReleaseBody(**found);
  std::swap(*found, list.back());
  list.pop_back();
  body.body_ = nullptr;
  body.world_ = nullptr;
  impl_->syncNeeded = true;
}

void PhysicsWorld::Add(Collider2D& collider) {
  if (collider.world_) return;
  const std::optional<ColliderShape::Kind> kind = ColliderShape::KindOf(collider);
  if (!kind) {
    Debug::LogError(Describe(collider) + ": the physics cannot build this collider type");
    return;
  }
  auto record = std::make_unique<ColliderRecord>(*kind);
  record->component = &collider;
  record->object = &collider.gameObject();
  collider.proxy_ = record.get();
  collider.world_ = this;
  collider.transform().Watch();
  impl_->colliders.push_back(std::move(record));
  impl_->syncNeeded = true;
}

void PhysicsWorld::Remove(Collider2D& collider) {
  if (collider.world_ != this) return;
  auto& list = impl_->colliders;
  const auto found = std::find_if(
      list.begin(), list.end(), [&](const auto& record) { return record->component == &collider; });
  impl_->Detach(**found);
  std::swap(*found, list.back());
  list.pop_back();
  collider.proxy_ = nullptr;
  collider.world_ = nullptr;
  impl_->syncNeeded = true;
}

void PhysicsWorld::Forget(const Collider2D& collider) {
  for (TriggerTracker::Enter& enter : impl_->triggers.enters())
    if (enter.a == &collider || enter.b == &collider) enter = {};
  impl_->contacts.Forget(collider);
}

// Box2D callbacks never run game code, so the world is never locked here and
// the change can go to Box2D at once. Mass data and placement follow at the
// start of the next step. A body that stops being dynamic stops moving by
// itself: from now on only its object's placement moves it.
void PhysicsWorld::BodyTypeChanged(Rigidbody2D& body) {
  if (body.world_ != this) return;
  auto& record = *static_cast<BodyRecord*>(body.body_);
  const bool dynamic = body.bodyType() == Rigidbody2D::BodyType::Dynamic;
  if (dynamic) impl_->EnsureBody(record);
  if (record.body) {
    record.body->SetType(ToBox2D(body.bodyType()));  // which wakes it
    record.shapeless.sleepTime = 0.0f;
    impl_->touchedSinceStep = true;
    if (!dynamic) {
      record.body->SetLinearVelocity({0.0f, 0.0f});
      record.body->SetAngularVelocity(0.0f);
    }
  }
  impl_->MarkMassDirty(record);
  record.placement.Clear();
  impl_->syncNeeded = true;
}

void PhysicsWorld::SettingsChanged() { impl_->syncNeeded = true; }

void PhysicsWorld::ForceQueued() { impl_->forcesQueued = true; }

namespace {

bool CouldMeet(const ColliderRecord& a, const ColliderRecord& b) {
  if (&a == &b || !b.shapeBuilt || b.waitingForBody || b.proxy == b2_nullNode) return false;
  if (a.body && a.body == b.body) return false;
  if (!a.isTrigger && !b.isTrigger) return false;
  return (a.categoryBits & b.maskBits) != 0 && (b.categoryBits & a.maskBits) != 0;
}

}  // namespace

// A linear cast against every collider whose box the swept box reaches: a
// handful of shapes for the one collider that moves this fast.
std::vector<PhysicsWorld::SweptTouch> PhysicsWorld::Sweep(const Collider2D& mover, Vec2 from,
                                                          Vec2 to) const {
  std::vector<SweptTouch> touches;
  const auto* self = static_cast<const ColliderRecord*>(mover.proxy_);
  if (mover.world_ != this || !self || !self->shapeBuilt || self->waitingForBody) return touches;
  const b2Shape& shape = self->shape.shape();
  const b2Transform start(ToMetres(from), self->hostTransform.q);
  const b2Transform end(ToMetres(to), self->hostTransform.q);
  b2AABB startBox, endBox, swept;
  shape.ComputeAABB(&startBox, start, 0);
  shape.ComputeAABB(&endBox, end, 0);
  swept.Combine(startBox, endBox);
  for (const auto& other : impl_->colliders) {
    if (!CouldMeet(*self, *other)) continue;
    const b2Shape& otherShape = other->shape.shape();
    b2AABB otherBox;
    otherShape.ComputeAABB(&otherBox, other->hostTransform, 0);
    if (!b2TestOverlap(swept, otherBox)) continue;
    b2ShapeCastInput input;
    input.proxyA.Set(&otherShape, 0);
    input.proxyB.Set(&shape, 0);
    input.transformA = other->hostTransform;
    input.transformB = start;
    input.translationB = end.p - start.p;
    b2ShapeCastOutput output;
    // False both for a miss and for a shape touched at the start.
    if (!b2ShapeCast(&output, &input)) continue;
    const bool atEnd = b2TestOverlap(&otherShape, 0, &shape, 0, other->hostTransform, end);
    touches.push_back({other->component, output.lambda, atEnd});
  }
  std::sort(touches.begin(), touches.end(),
            [](const SweptTouch& a, const SweptTouch& b) { return a.fraction < b.fraction; });
  return touches;
}

int PhysicsWorld::bodyCount() const { return static_cast<int>(impl_->bodies.size()); }

int PhysicsWorld::colliderCount() const { return static_cast<int>(impl_->colliders.size()); }

}  // namespace spindrop
