#include "scenes/TargetTemplates.h"

#include <cmath>
#include <map>
#include <string>

#include "gameflow/Coin.h"
#include "gameflow/GameData.h"
#include "gameflow/Key.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/TypeScale.h"
#include "targets/BrokenPieces.h"
#include "targets/HitReaction.h"
#include "targets/EnemyDesctructableRigidBody.h"
#include "targets/MovingEnemy.h"
#include "targets/RotateHelperImage.h"
#include "weapons/LoseTriggerForWeapon.h"

namespace spindrop {

namespace {

using namespace main_scene;

template <class C>
C& Sensor(GameObject& object, unsigned short category, unsigned short mask) {
  C& collider = object.AddComponent<C>();
  collider.SetTrigger(true);
  collider.SetCategoryBits(category);
  collider.SetMaskBits(mask);
  return collider;
}

Vec2 OnCircle(float radius, float degrees) { return Vec2{0.0f, radius}.Rotated(degrees - 90.0f); }

// A trigger of its own body: a weapon's contact with it stays with this object
// and does not reach the target's body (which pushes weapons that touch it).
template <class C>
C& OwnSensor(GameObject& object, unsigned short category, unsigned short mask) {
  object.AddComponent<Rigidbody2D>().SetBodyType(Rigidbody2D::BodyType::Static);
  return Sensor<C>(object, category, mask);
}

GameObject& Child(GameObject& parent, const std::string& name, Vec2 position, float rotation = 0) {
  GameObject& child = parent.CreateChild(name);
  child.transform().SetLocalPosition(position);
  child.transform().SetLocalRotation(rotation);
  return child;
}

Image& Picture(GameObject& object, const std::string& sprite, Vec2 size) {
  Image& image = object.AddComponent<Image>();
  image.sprite = sprite;
  image.size = size;
  return image;
}

// The picture of one piece of the kind's broken target.
std::string PieceSprite(const TargetKind& kind, int piece) {
  return std::string(kind.sprite) + "_piece_" + std::to_string(piece);
}

// The records of the kinds, one per kind however often the scene is built
// (every restart builds it again); targets keep a pointer to theirs.
Enemy_Setup& SetupFor(const TargetKind& kind) {
  static std::map<const TargetKind*, Enemy_Setup> setups;
  const auto [found, isNew] = setups.try_emplace(&kind);
  Enemy_Setup& setup = found->second;
  if (!isNew) return setup;
  setup._sprite = kind.sprite;
  setup._difficulty =
      kind.isBoss ? Enemy_Setup::Difficulty::Boss : Enemy_Setup::Difficulty::Default;
  setup._modes = {kind.mode};
  setup._randomObstacles = true;
  setup._randomCoins = true;
  setup._minRangeObstacles = kind.minObstacles;
  setup._maxRangeObstacles = kind.maxObstacles;
  setup._minRangeCoins = kind.minCoins;
  setup._maxRangeCoins = kind.maxCoins;
  setup._minTimeToSwitch = static_cast<int>(kind.minTimeToSwitch);
  setup._maxTimeToSwitch = static_cast<int>(kind.maxTimeToSwitch);
  setup._health = kind.minHealth;
  return setup;
}

// Obstacles stand on the rim at equal steps, their faces turned outward.
void AddObstacles(GameObject& holder, Enemy& enemy, const TargetKind& kind) {
  const float step = 360.0f / static_cast<float>(kind.obstacleSlots);
  for (int i = 0; i < kind.obstacleSlots; ++i) {
    const float angle = step * static_cast<float>(i);
    GameObject& obstacle =
        Child(holder, "Obstacle " + std::to_string(i),
              OnCircle(kind.radius + kObstacleSize.y * 0.5f - 6.0f, angle), angle - 90.0f);
    Picture(obstacle, "obstacle", kObstacleSize);
    OwnSensor<BoxCollider2D>(obstacle, kObstacleBit, kWeaponBit).SetSize(kObstacleSize);
    obstacle.AddComponent<LoseTriggerForWeapon>();
    obstacle.SetActive(false);
    enemy.obstacles.emplace_back(&obstacle);
  }
}

// Stars sit between the obstacle slots, just outside the rim.
void AddStars(GameObject& holder, Enemy& enemy, const TargetKind& kind) {
  const float step = 360.0f / static_cast<float>(kind.starSlots);
  for (int i = 0; i < kind.starSlots; ++i) {
    const float angle = step * (static_cast<float>(i) + 0.5f);
    GameObject& star = Child(holder, "Star " + std::to_string(i),
                             OnCircle(kind.radius + kStarRadius, angle), angle - 90.0f);
    Picture(star, "star", {kStarRadius * 2.0f, kStarRadius * 2.0f});
    OwnSensor<CircleCollider2D>(star, kPickupBit, kWeaponBit).SetRadius(kStarRadius);
    star.AddComponent<Coin>()._enemy = &enemy;
    star.SetActive(false);
    enemy.coins.emplace_back(&star);
  }
}

void AddKey(GameObject& body, Enemy& enemy, const TargetKind& kind) {
  const float angle = 90.0f / static_cast<float>(kind.starSlots);
  GameObject& key = Child(body, "Key", OnCircle(kind.radius + kKeyRadius, angle), angle - 90.0f);
  Picture(key, "key", {kKeyRadius * 2.0f, kKeyRadius * 2.0f});
  OwnSensor<CircleCollider2D>(key, kPickupBit, kWeaponBit).SetRadius(kKeyRadius);
  key.AddComponent<Key>();
  key.SetActive(false);
  enemy.keyObject_ = &key;
}

// The arrow stands beside the rim and points the way that side will move
// once the rotation has reversed: a positive turn (counter-clockwise) becomes
// clockwise, so the hint of a positive turn points along (y, -x).
RotateHelperImage& AddHint(GameObject& body, const std::string& name, float side,
                           const TargetKind& kind) {
  const Vec2 at{side * (kind.radius + 50.0f), kind.radius * 0.6f};
  const Vec2 coming = side < 0.0f ? Vec2{at.y, -at.x} : Vec2{-at.y, at.x};
  const float degrees = std::atan2(coming.y, coming.x) * 180.0f / kPi - 90.0f;
  GameObject& hint = Child(body, name, at, degrees);
  Picture(hint, "turn_arrow", kHintSize);
  hint.SetActive(false);
  return hint.AddComponent<RotateHelperImage>();
}

// A bar under the number of a boss or mini-boss, emptying from the right as
// its health goes.
Image& AddHealthBar(GameObject& health, const TargetKind& kind) {
  const Vec2 size{kind.radius * 1.1f, kHealthBarHeight};
  GameObject& bar = Child(health, "Bar", {0.0f, -kind.radius * 0.42f});
  Picture(bar, "", size + Vec2{8.0f, 8.0f}).color = Color{0.08f, 0.04f, 0.06f, 0.85f};
  GameObject& fill = Child(bar, "Fill", {});
  Image& image = Picture(fill, "", size);
  image.color = Color{0.93f, 0.2f, 0.18f, 1.0f};
  image.fillOrigin = Image::FillOrigin::Left;
  return image;
}

GameObject& AddBody(GameObject& root, const TargetKind& kind) {
  GameObject& body = Child(root, "Body", {0.0f, kind.bodyOffsetY});
  Picture(body, kind.sprite, {kind.radius * 2.0f, kind.radius * 2.0f});
  body.AddComponent<HitReaction>().chipSprite = PieceSprite(kind, 0);
  // Weapons meet the rim; the core only tells the zones that the target is there.
  Sensor<CircleCollider2D>(body, kTargetBodyBit, kWeaponBit | kTargetZoneBit)
      .SetRadius(kind.radius);
  Sensor<CircleCollider2D>(body, kTargetBodyBit, kTargetZoneBit)
      .SetRadius(kind.radius * kInnerColliderShare);
  body.AddComponent<Rigidbody2D>().SetBodyType(Rigidbody2D::BodyType::Kinematic);

  Enemy& enemy = body.AddComponent<Enemy>();
  enemy.game_Data = &GameData::Shared();
  enemy.enemySetup = &SetupFor(kind);
  enemy._randomObstacles = true;
  enemy._minObstacles = kind.minObstacles;
  enemy._maxObstacles = kind.maxObstacles;
  enemy._randomCoins = true;
  enemy._minCoins = kind.minCoins;
  enemy._maxCoins = kind.maxCoins;
  enemy.isMiniBoss_ = kind.isMiniBoss;
  enemy.isBoss_ = kind.isBoss;
  enemy.size_ = kind.size;
  enemy._minHealth = kind.minHealth;
  enemy._maxHealth = kind.maxHealth;
  enemy._health = kind.minHealth;
  enemy._minRotateSpeed = kind.minRotateSpeed;
  enemy._maxRotateSpeed = kind.maxRotateSpeed;
  enemy._minTimeToSwitch = kind.minTimeToSwitch;
  enemy._maxTimeToSwitch = kind.maxTimeToSwitch;
  enemy._mode = kind.mode;
  enemy._modes = {kind.mode};
  enemy.enemySprites_ = {kind.sprite};
  for (int i = 0; i < kPieces; ++i) enemy.enemyDestroyedSprites_.push_back(PieceSprite(kind, i));

  AddObstacles(Child(body, "Obstacles", {}), enemy, kind);
  AddStars(Child(body, "Stars", {}), enemy, kind);
  enemy.weaponsIn = &Child(body, "Weapons", {});
  AddKey(body, enemy, kind);
  enemy.rotateHelperImage_1 = &AddHint(body, "HintPositive", -1.0f, kind);
  enemy.rotateHelperImage_2 = &AddHint(body, "HintNegative", 1.0f, kind);
  return body;
}

// The pieces fly apart from the centre, each with its own spin, and fall:
// light dynamic bodies without colliders, so they meet nothing on the way.
// The broken target leaves its unit when shown, so that they can be seen.
GameObject& AddBrokenTarget(GameObject& root, const TargetKind& kind) {
  GameObject& broken = Child(root, "Broken", {0.0f, kind.bodyOffsetY});
  Picture(broken, "", {1.0f, 1.0f}).color = Color::Clear();
  BrokenPieces& pieces = broken.AddComponent<BrokenPieces>();
  pieces.fadeSeconds = kPieceFadeSeconds;
  pieces.lifetimeSeconds = kPieceLifetime;
  for (int i = 0; i < kPieces; ++i) {
    const float angle = 45.0f + 90.0f * static_cast<float>(i);
    const Vec2 direction = OnCircle(1.0f, angle);
    GameObject& piece = Child(broken, "Piece " + std::to_string(i),
                              direction * (kind.radius * 0.45f), angle - 90.0f);
    Picture(piece, PieceSprite(kind, i), {kind.radius, kind.radius});
    Rigidbody2D& body = piece.AddComponent<Rigidbody2D>();
    body.SetBodyType(Rigidbody2D::BodyType::Dynamic);
    body.SetGravityScale(1.0f);
    body.SetMass(kPieceMass);
    auto& pieceBody = piece.AddComponent<EnemyDesctructableRigidBody>();
    pieceBody.forceDirection = direction * kPieceForce;
    pieceBody.torque = (i % 2 == 0) ? kPieceTorque : -kPieceTorque;
  }
  broken.SetActive(false);
  return broken;
}

}  // namespace

GameObject& BuildTargetTemplate(Scene& scene, const TargetKind& kind) {
  GameObject& root = scene.CreateTemplate(kind.name);
  MovingEnemy& moving = root.AddComponent<MovingEnemy>();
  moving.moveXSpeed_ = kind.sinkSpeed;
  moving.mainEnemy_ = &AddBody(root, kind);
  moving.destroyedEnemy_ = &AddBrokenTarget(root, kind);
  GameObject& health = Child(root, "Health", {0.0f, kind.bodyOffsetY});
  Text& label = health.AddComponent<Text>();
  // One size for every ordinary target, so the counts read as one kind of
  // mark whatever the target; a boss's is larger, as its body is.
  label.fontSize = (kind.isBoss || kind.isMiniBoss) ? type_scale::kTitle : type_scale::kBody;
  label.bold = true;
  label.size = {kind.radius * 1.6f, kind.radius * 0.8f};
  moving.healthObject_ = &health;
  Enemy& enemy = *moving.mainEnemy_->GetComponent<Enemy>();
  enemy._healthText = &label;
  if (kind.isBoss || kind.isMiniBoss) enemy._healthFill = &AddHealthBar(health, kind);
  return root;
}

}  // namespace spindrop
