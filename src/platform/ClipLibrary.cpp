/*
 * Turns clip names into samples by running synthesis recipes, and keeps the results. Get looks in
 * made_ first, then waits for the background worker if one was started, and otherwise synthesises
 * on the calling thread. The worker hands clips over through fromWorker_ under mutex_; made_ and
 * reportedUnknown_ have no lock, so Get, IsMade and the two MakeAll methods belong on one thread.
 */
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
  // Built once, on the first call, and not changed afterwards, so the worker can keep pointers to
  // its entries.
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
    // The lambda captures the loop by reference, so MusicLoops() must hand out storage that
    // outlives this list.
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

ClipLibrary::Pcm Make(const Recipe& recipe) {
  return recipe.make().ToPcm(recipe.peak, recipe.loudness);
}

}  // namespace

ClipLibrary::~ClipLibrary() {
  // The flag is read between clips, so the join waits at most for the clip in progress. The join
  // must come before the members the thread uses are destroyed.
  stopWorker_ = true;
  if (worker_.joinable()) worker_.join();
}

const ClipLibrary::Pcm& ClipLibrary::Get(const std::string& name) {
  static const Pcm kNone;
  if (auto found = made_.find(name); found != made_.end()) return found->second;
  if (TakeFromWorker(name)) return made_.at(name);
  const Recipe* recipe = Find(name);
  if (!recipe) {
    // insert reports true only for a name not yet in the set, which limits the warning to one per
    // name.
    if (reportedUnknown_.insert(name).second)
      Debug::LogWarning("ClipLibrary: no clip is called \"" + name + "\"; it plays nothing");
    return kNone;
  }
  // Map entries do not move when others are added, which keeps returned references valid.
  return made_.emplace(name, Make(*recipe)).first->second;
}

bool ClipLibrary::IsMade(const std::string& name) {
  // True here means no waiting for the worker; without one, Get may still have to synthesise the
  // clip.
  if (made_.count(name) || !worker_.joinable() || !Find(name)) return true;
  std::lock_guard lock(mutex_);
  return workerDone_ || fromWorker_.count(name) > 0;
}

bool ClipLibrary::TakeFromWorker(const std::string& name) {
  // An unknown name is turned away first, or it would wait until the worker had finished
  // everything.
  if (!worker_.joinable() || !Find(name)) return false;
  std::unique_lock lock(mutex_);
  // workerDone_ ends the wait for a clip the worker skipped, for instance one already in made_
  // when it started.
  madeByWorker_.wait(lock, [&] { return workerDone_ || fromWorker_.count(name) > 0; });
  auto found = fromWorker_.find(name);
  if (found == fromWorker_.end()) return false;
  made_.emplace(name, std::move(found->second));
  fromWorker_.erase(found);
  return true;
}

void ClipLibrary::MakeAllInBackground() {
  // A finished thread stays joinable until joined, so later calls start no second worker.
  if (worker_.joinable()) return;
  // Chosen before the thread starts, so the worker never touches made_.
  std::vector<const Recipe*> wanted;
  for (const Recipe& recipe : Recipes())
    if (!made_.count(recipe.name)) wanted.push_back(&recipe);
  // Synthesis reads only its recipe, so it runs apart from the game.
  worker_ = std::thread([this, wanted] {
    for (const Recipe* recipe : wanted) {
      if (stopWorker_) break;
      // Synthesised outside the lock, so callers are held up only for the handover.
      Pcm pcm = Make(*recipe);
      std::lock_guard lock(mutex_);
      fromWorker_.emplace(recipe->name, std::move(pcm));
      madeByWorker_.notify_all();
    }
    std::lock_guard lock(mutex_);
    workerDone_ = true;
    madeByWorker_.notify_all();
  });
}

bool ClipLibrary::Knows(const std::string& name) { return Find(name) != nullptr; }

std::vector<std::string> ClipLibrary::Names() {
  std::vector<std::string> names;
  for (const Recipe& recipe : Recipes()) names.push_back(recipe.name);
  return names;
}

void ClipLibrary::MakeAll() {
  // Going through Get collects the worker's clips instead of making them twice.
  for (const Recipe& recipe : Recipes()) Get(recipe.name);
}

}  // namespace spindrop
