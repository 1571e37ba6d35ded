#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace spindrop {

class GameData;

// Plays the game's music and effects on four channels. A channel holds one clip
// at a time, so a new sound on a channel cuts the one before. The stored music
// and sound switches mute channels; muted channels keep playing silently.
class SoundManager : public ComponentOf<SoundManager> {
 public:
  void Start() override;
  void DeclareOperations(OperationList& ops) const override;

  void PlayMainMenuMusic();
  void PlayGamePlayMusic();
  void PlayBossPresentationSound();
  void PlayDemoEvilLaught();
  void PlayButtonSound();
  void PlaySlide();
  void PlayHitSound();
  void PlayLoseSound();
  void PurchaseAccept();
  void PurchaseDenied();
  void PlayPurchaseDeniedSound();
  void PlayThrowWeaponSound();
  void PlayMisstakeHitSound();
  void MusicPause();
  // Picks the paused music up where it stopped.
  void MusicResume();
  // Mutes or unmutes every channel from the stored switches.
  void UpdateAudio();
  // Loads default clips into the effect channels without starting them.
  void SoundRefresh();

  // Scene values, in declared order. Clips are clip names.
  GameData* game_Data = nullptr;  // the shared record unless the scene sets one
  Ref<AudioSource> musicSound;
  Ref<AudioSource> weaponSound;
  Ref<AudioSource> gameSound;
  Ref<AudioSource> enemySound;
  std::string mainMenuMusicClip;
  std::string gamePlayMusicClip;
  std::string bossMusicClip;
  std::string simpleButtonClip;
  std::string pickupClip;
  std::string bossPresentationClip;
  std::string slideSound;
  std::string purchaseAccept;
  std::string purchaseDenied;
  std::vector<std::string> hitClips;
  std::vector<std::string> throwWeaponClips;
  std::vector<std::string> fruitSliceClips;
  std::vector<std::string> youLostClips_;
  std::vector<std::string> gameOverClips_;
  std::string evilLaught_;

 private:
  const GameData& Data() const;
  void SetAllMuted(bool muted);
  void SetEffectsMuted(bool muted);
};

}  // namespace spindrop
