#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace spindrop {

class AudioSource;
class ScreenFlash;

// How the mini shooter sounds and answers the player: music under the play,
// a whoosh as a knife leaves, a hit and the target bursting into its
// quarters, a clink and the knife tumbling away when a spike stops it, a red
// flash when a run of hits ends. Drawn and heard only: nothing here reaches
// play, the physics or the random draws. The game's music and sound switches
// hold here too.
class MiniShooterEffects : public ComponentOf<MiniShooterEffects> {
 public:
  void Start() override;
  void DeclareOperations(OperationList& ops) const override;

  void Thrown();
  // The knife went into this target's body.
  void TargetHit(const GameObject& body);
  // A spike stopped this knife.
  void WeaponBlocked(const GameObject& weapon);
  // A run of hits ended (a knife stopped, a target got through).
  void RunEnded();
  void PlayButtonSound();
  void PauseMusic();
  void ResumeMusic();

  // Scene values.
  Ref<AudioSource> music;
  Ref<AudioSource> effects;
  Ref<ScreenFlash> endFlash;
  Ref<GameObject> debrisLayer;  // where pieces fly, above the field
  std::string musicClip = "music_play";
  std::string throwClip = "throw";
  std::string blockedClip = "fail";
  std::string buttonClip = "click";
  std::vector<std::string> hitClips = {"hit_1", "hit_2", "hit_3"};

 private:
  void Play(const std::string& clip);

  int hits_ = 0;  // walks the hit sounds in turn, without a random draw
};

}  // namespace spindrop
