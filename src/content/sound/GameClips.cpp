#include "content/sound/GameClips.h"

#include "content/sound/EffectClips.h"
#include "content/sound/MusicLoops.h"

namespace spindrop {

namespace {

// The music sits under the effects, so that the two together rarely reach the
// mixer's ceiling.
constexpr float kMusicPeak = 0.45f, kMusicLoudness = 0.09f;
constexpr float kEffectPeak = 0.7f, kEffectLoudness = 0.14f;
constexpr float kSoftEffectPeak = 0.5f, kSoftEffectLoudness = 0.08f;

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
