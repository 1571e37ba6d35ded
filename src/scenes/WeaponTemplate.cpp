/*
 * Puts together the object that BuildLauncher gives to the WeaponManager as its weapon prefab. The
 * body and the blade sit on the object itself and the handle on a child with its own collider, so
 * the two can be switched on and off apart from each other. Category and mask bits decide what
 * each of them meets.
 */
#include "scenes/WeaponTemplate.h"

#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "scenes/main/MainSceneValues.h"
#include "weapons/LoseTriggerForWeapon.h"
#include "weapons/Weapon.h"

namespace spindrop {

using namespace main_scene;

namespace {

// Blade and handle name each other's bits: the handle is in kWeaponObstacleBit and looks for
// kWeaponBit, the blade the other way round.
void AddHandle(GameObject& weaponObject, Weapon& weapon) {
  GameObject& handle = weaponObject.CreateChild("Obstacle");
  handle.transform().SetLocalPosition({0.0f, kHandleCentreY});
  auto& collider = handle.AddComponent<BoxCollider2D>();
  collider.SetTrigger(true);
  collider.SetSize(kHandleSize);
  collider.SetCategoryBits(kWeaponObstacleBit);
  collider.SetMaskBits(kWeaponBit);
  handle.AddComponent<LoseTriggerForWeapon>();
  handle.SetActive(false);
  weapon.weaponObstacle = &handle;
}

}  // namespace

GameObject& BuildWeaponTemplate(Scene& scene) {
  GameObject& object = scene.CreateTemplate("Weapon");
  Image& image = object.AddComponent<Image>();
  image.sprite = "weapon_0";
  image.size = kWeaponSize;

  auto& body = object.AddComponent<Rigidbody2D>();
  body.SetGravityScale(0.0f);
  body.SetMass(kWeaponMass);
  body.SetLinearDrag(0.0f);
  body.SetFreezeRotation(true);

  auto& blade = object.AddComponent<PolygonCollider2D>();
  blade.SetTrigger(true);
  // The sides stop 12 units below the tip, which makes a short, blunt point.
  blade.SetPoints({{-kBladeHalfWidth, 0.0f},
                   {kBladeHalfWidth, 0.0f},
                   {kBladeHalfWidth, kBladeLength - 12.0f},
                   {0.0f, kBladeLength},
                   {-kBladeHalfWidth, kBladeLength - 12.0f}});
  blade.SetCategoryBits(kWeaponBit);
  blade.SetMaskBits(kTargetBodyBit | kObstacleBit | kPickupBit | kWeaponObstacleBit |
                    kWeaponZoneBit);
  blade.SetEnabled(false);

  object.AddComponent<Animator>();
  Weapon& weapon = object.AddComponent<Weapon>();
  weapon.speed = kWeaponTemplateSpeed;
  // Comes after the Weapon component, which keeps the pointer to the handle.
  AddHandle(object, weapon);
  return object;
}

}  // namespace spindrop
