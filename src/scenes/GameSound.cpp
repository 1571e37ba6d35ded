/*
 * Builds the SoundManager object, hangs four AudioSource channels under it and fills in the clip
 * names that the manager plays from. The music channel loops and the other three play a clip
 * through once. The caller gets the component itself, so that buttons can be bound to its
 * operations.
 */
#include "scenes/GameSound.h"

#include <string>

#include "gameflow/GameData.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "ui/SoundManager.h"

namespace spindrop {

namespace {

// The new object becomes a child of `parent`, and the reference returned is to the component on
// that object, which the scene holds.
AudioSource& Channel(Scene& scene, GameObject& parent, const std::string& name, bool loop) {
  AudioSource& source = scene.CreateObject(name, &parent.transform()).AddComponent<AudioSource>();
  source.loop = loop;
  return source;
}

}  // namespace

SoundManager& BuildGameSound(Scene& scene) {
  GameObject& root = scene.CreateObject("SoundManager");
  SoundManager& sound = root.AddComponent<SoundManager>();
  sound.game_Data = &GameData::Shared();
  sound.musicSound = &Channel(scene, root, "Music", true);
  sound.weaponSound = &Channel(scene, root, "Weapon", false);
  sound.gameSound = &Channel(scene, root, "Game", false);
  sound.enemySound = &Channel(scene, root, "Enemy", false);
  sound.mainMenuMusicClip = "music_menu";
  sound.gamePlayMusicClip = "music_play";
  sound.bossMusicClip = "music_boss";
  sound.simpleButtonClip = "click";
  sound.pickupClip = "star";
  sound.bossPresentationClip = "boss_presentation";
  sound.slideSound = "slide";
  sound.purchaseAccept = "purchase_ok";
  sound.purchaseDenied = "purchase_no";
  sound.hitClips = {"hit_1", "hit_2", "hit_3"};
  sound.throwWeaponClips = {"throw"};
  sound.fruitSliceClips = {"hit_1", "hit_2", "hit_3"};
  sound.youLostClips_ = {"lose_1", "lose_2"};
  sound.gameOverClips_ = {"fail"};
  sound.evilLaught_ = "laugh";
  return sound;
}

}  // namespace spindrop
