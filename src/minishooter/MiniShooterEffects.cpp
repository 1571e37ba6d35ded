/*
 * Turns mini shooter events into sounds and flying pieces. Start reads the stored switches once
 * and mutes the two audio sources to match, so a switch changed later has no effect here until
 * Start runs again. MiniShooterScore reports hits, blocked knives and ended runs, and
 * MiniShooterControls reports throws and pauses. Every source, layer and flash is optional: a
 * missing one drops only its own part of the answer.
 */
#include "minishooter/MiniShooterEffects.h"

#include <cmath>

#include "gameflow/GameData.h"
#include "gameflow/StoredKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/PrefStore.h"
#include "platform/ui/Image.h"
#include "targets/Debris.h"
#include "ui/ScreenFlash.h"

namespace spindrop {

namespace {

constexpr int kQuarters = 4;
constexpr float kPieceLifetime = 0.7f;
constexpr float kPieceSpeed = 520.0f;
constexpr float kPieceSpin = 420.0f;
constexpr float kTumbleLifetime = 0.8f;

// A switch the player never set is on; only a stored "OFF" silences.
bool SwitchOn(const std::string& key) {
  return PlayerPrefs::GetString(key) != stored_keys::kSwitchOff;
}

Vec2 Direction(float degrees) {
  return {std::cos(degrees * kPi / 180.0f), std::sin(degrees * kPi / 180.0f)};
}

}  // namespace

void MiniShooterEffects::Start() {
  const GameData& data = GameData::Shared();
  const bool musicOn = SwitchOn(data.MusicState());
  if (music) {
    // Muted music is still started, so PauseMusic and ResumeMusic work the same with the switch
    // off.
    music->SetMute(!musicOn);
    music->clip = musicClip;
    music->Play();
  }
  // The music switch silences the effects as well; they sound only when both switches are on.
  if (effects) effects->SetMute(!musicOn || !SwitchOn(data.SoundState()));
}

void MiniShooterEffects::DeclareOperations(OperationList& ops) const {
  ops.Add("PlayButtonSound", &MiniShooterEffects::PlayButtonSound);
}

void MiniShooterEffects::PlayButtonSound() { Play(buttonClip); }

void MiniShooterEffects::Thrown() { Play(throwClip); }

void MiniShooterEffects::TargetHit(const GameObject& body) {
  // Wraps round the list: with three clips, hits 0, 1, 2, 3 play entries 0, 1, 2, 0.
  if (!hitClips.empty()) Play(hitClips[static_cast<std::size_t>(hits_++) % hitClips.size()]);
  const Image* picture = body.GetComponent<Image>();
  if (!debrisLayer || !picture) return;
  // The body's four quarters fly apart from its centre, each spinning away.
  const Transform& place = body.transform();
  const float radius = picture->size.x * 0.5f * place.lossyScale();
  Debris& debris = Debris::Make(*debrisLayer, kPieceLifetime);
  for (int quarter = 0; quarter < kQuarters; ++quarter) {
    // An unturned body sends its quarters out at 45, 135, 225 and 315 degrees.
    const float facing = place.rotation() + 45.0f + 90.0f * static_cast<float>(quarter);
    const Vec2 out = Direction(facing);
    // A picture 200 wide at scale 0.5 has radius 50, so each piece is 50 square and starts 22.5
    // from the centre. Sprite names run from _piece_0 to _piece_3.
    debris.Throw(picture->sprite + "_piece_" + std::to_string(quarter), {radius, radius},
                 picture->color, place.position() + out * (radius * 0.45f), facing - 90.0f,
                 out * kPieceSpeed, quarter % 2 == 0 ? kPieceSpin : -kPieceSpin);
  }
}

void MiniShooterEffects::WeaponBlocked(const GameObject& weapon) {
  Play(blockedClip);
  const Image* picture = weapon.GetComponent<Image>();
  if (!debrisLayer || !picture) return;
  // Knocked back down, turning over.
  Debris& debris = Debris::Make(*debrisLayer, kTumbleLifetime);
  debris.Throw(picture->sprite, picture->size, picture->color, weapon.transform().position(),
               weapon.transform().rotation(), {180.0f, -200.0f}, 720.0f);
}

void MiniShooterEffects::RunEnded() {
  if (endFlash) endFlash->Flash();
}

void MiniShooterEffects::PauseMusic() {
  if (music) music->Pause();
}

void MiniShooterEffects::ResumeMusic() {
  if (music) music->UnPause();
}

// One source serves all the effects, so the clip must be set before each Play.
void MiniShooterEffects::Play(const std::string& clip) {
  if (!effects || clip.empty()) return;
  effects->clip = clip;
  effects->Play();
}

}  // namespace spindrop
