#include "platform/ClipLibrary.h"

#include <functional>

#include "platform/Log.h"
#include "platform/sound/EffectClips.h"
#include "platform/sound/MusicLoops.h"

namespace spindrop {

namespace {

// Peak and RMS levels as shares of full scale. The music sits under the
// effects, so that the two together rarely reach the mixer's ceiling.
constexpr float kMusicPeak = 0.45f, kMusicLoudness = 0.09f;
constexpr float kEffectPeak = 0.7f, kEffectLoudness = 0.14f;
constexpr float kSoftEffectPeak = 0.5f, kSoftEffectLoudness = 0.08f;

struct Recipe {
  const char* name;
  std::function<sound::StereoBuffer()> make;
  float peak;
  float loudness;
};

const std::vector<Recipe>& Recipes() {
  static const std::vector<Recipe> recipes = [] {
    std::vector<Recipe> list = {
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
    for (const sound::MusicLoop& loop : sound::MusicLoops())
      list.push_back(
          {loop.name, [&loop] { return loop.compose(loop); }, kMusicPeak, kMusicLoudness});
    return list;
  }();
  return recipes;
}

const Recipe* Find(const std::string& name) {
  for (const Recipe& recipe : Recipes())
    if (name == recipe.name) return &recipe;
  return nullptr;
}

}  // namespace

const ClipLibrary::Pcm& ClipLibrary::Get(const std::string& name) {
  static const Pcm kNone;
  if (auto found = made_.find(name); found != made_.end()) return found->second;
  const Recipe* recipe = Find(name);
  if (!recipe) {
    if (reportedUnknown_.insert(name).second)
      Debug::LogWarning("ClipLibrary: no clip is called \"" + name + "\"; it plays nothing");
    return kNone;
  }
  return made_.emplace(name, recipe->make().ToPcm(recipe->peak, recipe->loudness)).first->second;
}

bool ClipLibrary::Knows(const std::string& name) { return Find(name) != nullptr; }

std::vector<std::string> ClipLibrary::Names() {
  std::vector<std::string> names;
  for (const Recipe& recipe : Recipes()) names.push_back(recipe.name);
  return names;
}

void ClipLibrary::MakeAll() {
  for (const Recipe& recipe : Recipes()) Get(recipe.name);
}

}  // namespace spindrop
