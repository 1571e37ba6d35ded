// The floor under the headless autoplay: a bare Box2D world stepped the way
// the game steps it (0.02 s steps in 30 fps frames) for 18,000 frames, with
// the autoplay's average scene: two sinking, turning targets and one weapon
// thrown at them again and again. No engine, nothing drawn.
#include <SDL.h>
#include <box2d/box2d.h>

#include <cstdio>

namespace {

constexpr int kFrames = 18000;
constexpr float kFrame = 1.0f / 30.0f;
constexpr float kStep = 0.02f;
constexpr float kTargetTop = 5.0f, kTargetBottom = -2.0f;  // metres

// Notes that the weapon met a target, as the game's trigger handler would.
class Hits : public b2ContactListener {
 public:
  void BeginContact(b2Contact*) override { ++count; }
  int count = 0;
};

b2Body* Target(b2World& world, float x, float turn) {
  b2BodyDef def;
  def.type = b2_kinematicBody;
  def.position.Set(x, kTargetTop);
  def.angularVelocity = turn;
  def.linearVelocity.Set(0.0f, -0.3f);
  b2Body* body = world.CreateBody(&def);
  b2CircleShape rim;
  rim.m_radius = 1.2f;
  b2FixtureDef fixture;
  fixture.shape = &rim;
  fixture.isSensor = true;
  body->CreateFixture(&fixture);
  return body;
}

b2Body* Weapon(b2World& world) {
  b2BodyDef def;
  def.type = b2_dynamicBody;
  def.gravityScale = 0.0f;
  def.bullet = true;
  b2Body* body = world.CreateBody(&def);
  b2PolygonShape blade;
  blade.SetAsBox(0.14f, 0.8f);
  b2FixtureDef fixture;
  fixture.shape = &blade;
  fixture.density = 1.0f;
  fixture.isSensor = true;
  body->CreateFixture(&fixture);
  return body;
}

}  // namespace

int main(int, char**) {
  if (SDL_Init(0) != 0) return 1;
  b2World world({0.0f, -9.81f});
  Hits hits;
  world.SetContactListener(&hits);
  b2Body* targets[2] = {Target(world, -1.5f, 1.6f), Target(world, 1.5f, -2.0f)};
  b2Body* weapon = Weapon(world);
  double time = 0.0, fixedTime = 0.0;
  int seen = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    time += kFrame;
    while (fixedTime + kStep <= time + 1e-6) {
      world.Step(kStep, 8, 3);
      fixedTime += kStep;
    }
    for (b2Body* target : targets)
      if (target->GetPosition().y < kTargetBottom)
        target->SetTransform({target->GetPosition().x, kTargetTop}, target->GetAngle());
    // A hit, or a throw that went by: the next weapon leaves the launcher.
    if (hits.count != seen || weapon->GetPosition().y > 9.0f || frame % 45 == 0) {
      seen = hits.count;
      weapon->SetTransform({targets[frame % 2]->GetPosition().x, -6.0f}, 0.0f);
      weapon->SetLinearVelocity({0.0f, 25.0f});
    }
  }
  std::printf("%d hits in %d frames\n", hits.count, kFrames);
  SDL_Quit();
  return 0;
}
