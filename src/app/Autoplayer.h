#pragma once

#include "app/BotSkill.h"
#include "app/MiniShooterBot.h"
#include "app/ThrowPlanner.h"
#include "platform/scene/Ref.h"

namespace spindrop {

class GameControl;
class GameObject;
class MiniShooterControls;
class WeaponManager;

// Plays the open scene through the same inputs a person has: it queues taps,
// key presses and button presses before each frame.
class Autoplayer {
 public:
  explicit Autoplayer(BotSkill skill = BotSkill()) : skill_(skill) {}

  void BeforeFrame();

 private:
  // Finds the open scene's controller once per loaded scene: the references
  // read null when the scene goes (a restart reloads it).
  void FindControllers();
  // The main scene: menus and panels by their controls, throws by taps.
  void PlayMainScene(GameControl& control);
  // Whether to tap for a throw now: the planner's judgement, as a person of
  // the bot's skill acts on it.
  bool WantsToThrow(const WeaponManager& launcher);
  // A new weapon in hand or a new target aimed at: the next throw's slips.
  void NoteChance(const WeaponManager& launcher);

  Ref<MiniShooterControls> miniShooterControls_;
  Ref<GameControl> control_;
  Ref<WeaponManager> launcher_;
  int framesInScene_ = 0;
  ThrowPlanner planner_;
  BotSkill skill_;
  BotSkill::Slips slips_;
  // The chance the slips belong to, and the game time the reaction ends at.
  Ref<GameObject> chanceWeapon_;
  Ref<GameObject> chanceTarget_;
  double reactionEnds_ = 0.0;
  MiniShooterBot miniShooter_;
};

}  // namespace spindrop
