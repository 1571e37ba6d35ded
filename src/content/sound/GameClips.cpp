#include "content/sound/GameClips.h"

#include "content/sound/EffectClips.h"
#include "content/sound/MusicLoops.h"

namespace spindrop {

namespace {

// Levelled by loudness, not by peak: the effects stand together around
// -15 LUFS, clicks and slides a little under, the music 7 LU under the effects
// so that the hits carry over it even on a small speaker.
constexpr float kMusicPeak = 0.6f, kMusicLoudness = -22.0f;
constexpr float kEffectPeak = 0.9f, kEffectLoudness = -15.0f;
constexpr float kSoftEffectPeak = 0.7f, kSoftEffectLoudness = -18.0f;

}  // namespace

ClipCatalog GameClips() {
  ClipCatalog clips = {
      {"throw", sound::Throw, kEffectPeak, kEffectLoudness},
      {"hit_1", [] { return sound::Hit(0); }, kEffectPeak, kEffectLoudness},
      {"hit_2", [] { return sound::Hit(1); }, kEffectPeak, kEffectLoudness},
      {"hit_3", [] { return sound::Hit(2); }, kEffectPeak, kEffectLoudness},
      {"star", sound::StarPickup, kEffectPeak, kEffectLoudness},
      {"click", sound::Click, kSoftEffectPeak, kSoftEffectLoudness},
      {"slide", sound::Slide, kSoftEffectPeak, kSoftEffectLoudness},
      {"purchase_ok", sound::PurchaseAccepted, kEffectPeak, kEffectLoudness},
      {"purchase_no", sound::PurchaseRefused, kEffectPeak, kEffectLoudness},
      {"lose_1", [] { return sound::LoseVoice(0); }, kEffectPeak, kEffectLoudness},
      {"lose_2", [] { return sound::LoseVoice(1); }, kEffectPeak, kEffectLoudness},
      {"fail", sound::FailedThrow, kEffectPeak, kEffectLoudness},
      {"boss_presentation", sound::BossPresentation, kEffectPeak, kEffectLoudness},
      {"laugh", sound::Laugh, kEffectPeak, kEffectLoudness},
  };
  // The loop sheets live as long as the program, so a recipe may keep one.
  for (const sound::MusicLoop& loop : sound::MusicLoops())
    clips.push_back({loop.name, [&loop] { return loop.compose(loop); }, kMusicPeak, kMusicLoudness});
  return clips;
}

}  // namespace spindrop
