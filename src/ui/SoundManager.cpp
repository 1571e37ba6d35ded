/*
 * Plays clips on four channels: music, game, enemy and weapon. A sound is put on its channel as
 * the current clip and started, either a fixed clip or one drawn from a list, and a channel the
 * scene did not set is skipped. Two stored switches decide the muting: Start() fills in those that
 * are absent, and UpdateAudio() reads them and applies them to the channels.
 */
#include "ui/SoundManager.h"

#include "gameflow/GameData.h"
#include "gameflow/StoredKeys.h"
#include "platform/common/Log.h"
#include "platform/common/Random.h"
#include "platform/storage/PrefStore.h"

namespace spindrop {

namespace {

using stored_keys::kSwitchOn;

// A clip drawn uniformly from the list; empty when the scene gave none.
std::string RandomClip(const std::vector<std::string>& clips, const char* listName) {
  if (clips.empty()) {
    Debug::LogError(std::string("SoundManager: the clip list ") + listName + " is empty");
    return {};
  }
  // The upper bound is exclusive: three clips give index 0, 1 or 2.
  return clips[Random::Range(0, static_cast<int>(clips.size()))];
}

void SetClip(const Ref<AudioSource>& channel, const std::string& clip) {
  if (channel) channel->clip = clip;
}

void Play(const Ref<AudioSource>& channel) {
  if (channel) channel->Play();
}

void PlayOn(const Ref<AudioSource>& channel, const std::string& clip) {
  SetClip(channel, clip);
  Play(channel);
}

void SetMuted(const Ref<AudioSource>& channel, bool muted) {
  if (channel) channel->SetMute(muted);
}

// A random clip of the list on the channel; nothing when the list is empty.
void PlayRandomOn(const Ref<AudioSource>& channel, const std::vector<std::string>& clips,
                  const char* listName) {
  const std::string clip = RandomClip(clips, listName);
  if (!clip.empty()) PlayOn(channel, clip);
}

// Only the exact value counts as on; other stored text means off.
bool IsOn(const std::string& key) { return PlayerPrefs::GetString(key) == kSwitchOn; }

// A fresh player starts with both switches on; a stored choice is kept.
void StoreOnIfAbsent(const std::string& key) {
  if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetString(key, kSwitchOn);
}

}  // namespace

// A record set on the component comes before the shared one.
const GameData& SoundManager::Data() const { return game_Data ? *game_Data : GameData::Shared(); }

void SoundManager::Start() {
  // The defaults are stored first, because UpdateAudio() reads the same two keys to decide what to
  // mute.
  StoreOnIfAbsent(Data().MusicState());
  StoreOnIfAbsent(Data().SoundState());
  UpdateAudio();
}

void SoundManager::DeclareOperations(OperationList& ops) const {
  // Controls and scripts find an operation by its string, so a renamed method has to keep the
  // string they use.
  ops.Add("PlayMainMenuMusic", &SoundManager::PlayMainMenuMusic);
  ops.Add("PlayGamePlayMusic", &SoundManager::PlayGamePlayMusic);
  ops.Add("PlayBossPresentationSound", &SoundManager::PlayBossPresentationSound);
  ops.Add("PlayDemoEvilLaught", &SoundManager::PlayDemoEvilLaught);
  ops.Add("PlayButtonSound", &SoundManager::PlayButtonSound);
  ops.Add("PlaySlide", &SoundManager::PlaySlide);
  ops.Add("PlayHitSound", &SoundManager::PlayHitSound);
  ops.Add("PlayLoseSound", &SoundManager::PlayLoseSound);
  ops.Add("PurchaseAccept", &SoundManager::PurchaseAccept);
  ops.Add("PurchaseDenied", &SoundManager::PurchaseDenied);
  ops.Add("PlayPurchaseDeniedSound", &SoundManager::PlayPurchaseDeniedSound);
  ops.Add("PlayThrowWeaponSound", &SoundManager::PlayThrowWeaponSound);
  ops.Add("PlayMisstakeHitSound", &SoundManager::PlayMisstakeHitSound);
  ops.Add("MusicResume", &SoundManager::MusicResume);
  ops.Add("MusicPause", &SoundManager::MusicPause);
  ops.Add("UpdateAudio", &SoundManager::UpdateAudio);
  ops.Add("SoundRefresh", &SoundManager::SoundRefresh);
}

void SoundManager::PlayMainMenuMusic() { PlayOn(musicSound, mainMenuMusicClip); }

void SoundManager::PlayGamePlayMusic() { PlayOn(musicSound, gamePlayMusicClip); }

void SoundManager::PlayBossPresentationSound() {
  // Both clips are in place before either channel starts, so the boss's sound and music begin
  // together.
  SetClip(enemySound, bossPresentationClip);
  SetClip(musicSound, bossMusicClip);
  Play(enemySound);
  Play(musicSound);
}

// This goes on the music channel, so it takes the place of the current music and is muted with it.
void SoundManager::PlayDemoEvilLaught() { PlayOn(musicSound, evilLaught_); }

void SoundManager::PlayButtonSound() { PlayOn(gameSound, simpleButtonClip); }

void SoundManager::PlaySlide() { PlayOn(gameSound, slideSound); }

void SoundManager::PlayHitSound() { PlayRandomOn(gameSound, fruitSliceClips, "fruitSliceClips"); }

void SoundManager::PlayLoseSound() { PlayRandomOn(gameSound, youLostClips_, "youLostClips_"); }

void SoundManager::PurchaseAccept() { PlayOn(gameSound, purchaseAccept); }

void SoundManager::PurchaseDenied() { PlayOn(gameSound, purchaseDenied); }

void SoundManager::PlayPurchaseDeniedSound() { PlayOn(gameSound, purchaseDenied); }

void SoundManager::PlayThrowWeaponSound() {
  // The weapon channel is separate from the game channel, so a throw does not replace a hit sound
  // that is still playing.
  PlayRandomOn(weaponSound, throwWeaponClips, "throwWeaponClips");
}

void SoundManager::PlayMisstakeHitSound() {
  // Shares the weapon channel, so it takes the place of the throw's own sound.
  PlayRandomOn(weaponSound, gameOverClips_, "gameOverClips_");
}

void SoundManager::MusicPause() {
  // Pausing is apart from muting: the track keeps its position, and resuming it leaves the mute as
  // it was.
  if (musicSound) musicSound->Pause();
}

void SoundManager::MusicResume() {
  if (musicSound) musicSound->UnPause();
}

void SoundManager::UpdateAudio() {
  // The order matters: the music switch first sets all four channels, then the sound switch sets
  // the three effect channels again. With music off and sound on, all four are muted and three of
  // them are then opened, leaving only the music silent.
  SetAllMuted(!IsOn(Data().MusicState()));
  if (IsOn(Data().SoundState())) {
    SetEffectsMuted(false);
  } else {
    SetEffectsMuted(true);
    SoundRefresh();
  }
}

void SoundManager::SoundRefresh() {
  // Clips are put on the channels here without being started. Unlike the random play calls, which
  // leave the channel alone when a list is empty, this logs the error and leaves the channel with
  // an empty clip.
  SetClip(weaponSound, RandomClip(throwWeaponClips, "throwWeaponClips"));
  SetClip(gameSound, simpleButtonClip);
  SetClip(enemySound, RandomClip(hitClips, "hitClips"));
}

void SoundManager::SetAllMuted(bool muted) {
  // Music is muted only here; the effect channels have their own method so that the sound switch
  // can set them alone.
  SetMuted(musicSound, muted);
  SetEffectsMuted(muted);
}

void SoundManager::SetEffectsMuted(bool muted) {
  SetMuted(gameSound, muted);
  SetMuted(enemySound, muted);
  SetMuted(weaponSound, muted);
}

}  // namespace spindrop
