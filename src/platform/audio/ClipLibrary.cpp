#include "platform/audio/ClipLibrary.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/common/Log.h"

namespace spindrop {

namespace {

ClipLibrary::Pcm Make(const ClipRecipe& recipe) {
  return recipe.make().ToPcm(recipe.peak, recipe.loudnessLufs);
}

// The mixes a clip is made from take several times the memory of the samples
// kept, and the C library holds on to freed memory for later allocations:
// once the worker is done, the pages it freed go back to the system.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace

ClipLibrary::ClipLibrary(ClipCatalog catalog) : catalog_(std::move(catalog)) {}

ClipLibrary::~ClipLibrary() {
  stopWorker_ = true;
  if (worker_.joinable()) worker_.join();
}

const ClipLibrary::Pcm& ClipLibrary::Get(const std::string& name) {
  static const Pcm kNone;
  if (auto found = made_.find(name); found != made_.end()) return found->second;
  if (TakeFromWorker(name)) return made_.at(name);
  const ClipRecipe* recipe = Find(name);
  if (!recipe) {
    if (reportedUnknown_.insert(name).second)
      Debug::LogWarning("ClipLibrary: no clip is called \"" + name + "\"; it plays nothing");
    return kNone;
  }
  return made_.emplace(name, Make(*recipe)).first->second;
}

bool ClipLibrary::IsMade(const std::string& name) {
  if (made_.count(name) || !worker_.joinable() || !Find(name)) return true;
  std::lock_guard lock(mutex_);
  return workerDone_ || fromWorker_.count(name) > 0;
}

bool ClipLibrary::TakeFromWorker(const std::string& name) {
  if (!worker_.joinable() || !Find(name)) return false;
  std::unique_lock lock(mutex_);
  madeByWorker_.wait(lock, [&] { return workerDone_ || fromWorker_.count(name) > 0; });
  auto found = fromWorker_.find(name);
  if (found == fromWorker_.end()) return false;
  made_.emplace(name, std::move(found->second));
  fromWorker_.erase(found);
  return true;
}

void ClipLibrary::MakeAllInBackground() {
  if (worker_.joinable()) return;
  std::vector<const ClipRecipe*> wanted;
  for (const ClipRecipe& recipe : catalog_)
    if (!made_.count(recipe.name)) wanted.push_back(&recipe);
  // Synthesis reads only its recipe, so it runs apart from the game.
  worker_ = std::thread([this, wanted] {
    for (const ClipRecipe* recipe : wanted) {
      if (stopWorker_) break;
      Pcm pcm = Make(*recipe);
      std::lock_guard lock(mutex_);
      fromWorker_.emplace(recipe->name, std::move(pcm));
      madeByWorker_.notify_all();
    }
    {
      std::lock_guard lock(mutex_);
      workerDone_ = true;
      madeByWorker_.notify_all();
    }
    ReturnFreedMemory();
  });
}

const ClipRecipe* ClipLibrary::Find(const std::string& name) const {
  for (const ClipRecipe& recipe : catalog_)
    if (name == recipe.name) return &recipe;
  return nullptr;
}

bool ClipLibrary::Knows(const std::string& name) const { return Find(name) != nullptr; }

std::vector<std::string> ClipLibrary::Names() const {
  std::vector<std::string> names;
  for (const ClipRecipe& recipe : catalog_) names.push_back(recipe.name);
  return names;
}

void ClipLibrary::MakeAll() {
  for (const ClipRecipe& recipe : catalog_) Get(recipe.name);
}

}  // namespace spindrop
