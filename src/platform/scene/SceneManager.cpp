/*
 * Keeps a table of scene builders and replaces the active scene with a newly built one. A load
 * asked for by game code only stores an index; ApplyPendingLoad later passes it to LoadNow, which
 * unloads the old scene, runs the builder, registers and wakes the new objects and raises the
 * events. The persistent scene lives beside the active one and a load leaves it alone. Both take
 * their handle ids from one counter.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Engine.h"
#include "platform/common/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifecycle.h"

namespace spindrop {

namespace {

// A snapshot of the pointers, so that the callers' loops do not run over the scene's own list
// while objects are being woken or destroyed.
std::vector<GameObject*> RootsOf(const Scene& scene) {
  std::vector<GameObject*> roots;
  for (const auto& root : scene.roots()) roots.push_back(root.get());
  return roots;
}

}  // namespace

// The holder of kept objects gets id 1 and the first loaded scene 2, which leaves 0 to handles
// that name nothing.
SceneManager::SceneManager()
    : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1, ++lastHandleId_)) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
  if (Has(buildIndex) || IndexOf(name))
    throw std::invalid_argument("scene " + std::to_string(buildIndex) + " \"" + name +
                                "\" is registered twice");
  entries_.push_back({buildIndex, std::move(name), std::move(builder)});
}

bool SceneManager::Has(int buildIndex) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.buildIndex == buildIndex; });
}

std::optional<int> SceneManager::IndexOf(std::string_view name) const {
  for (const Entry& e : entries_)
    if (e.name == name) return e.buildIndex;
  return std::nullopt;
}

const SceneManager::Entry& SceneManager::EntryAt(int buildIndex) const {
  for (const Entry& e : entries_)
    if (e.buildIndex == buildIndex) return e;
  throw std::out_of_range("no scene has build index " + std::to_string(buildIndex));
}

void SceneManager::LoadNow(int buildIndex) {
  // An unknown index throws here, before the current scene has been touched.
  const Entry entry = EntryAt(buildIndex);  // a copy: the builder may register scenes
  // Taken before the unload, which destroys the scene it describes.
  const SceneHandle previous = HasActive() ? SceneHandle(*active_) : SceneHandle();
  UnloadActive();
  active_ = std::make_unique<Scene>(entry.name, entry.buildIndex, ++lastHandleId_);
  Scene& scene = *active_;
  scene.building_ = true;
  try {
    entry.builder(scene);
  } catch (...) {
    scene.building_ = false;
    throw;
  }
  scene.building_ = false;
  // Everything is findable by type before the first Awake runs.
  Lifecycle& lifecycle = Engine::Current().lifecycle();
  const std::vector<GameObject*> roots = RootsOf(scene);
  for (GameObject* root : roots) lifecycle.RegisterTree(*root);
  for (GameObject* root : roots) lifecycle.WakeTree(*root);
  const SceneHandle loaded(scene);
  activeSceneChanged.Raise(previous, loaded);
  sceneLoaded.Raise(loaded, LoadSceneMode::Single);
}

void SceneManager::UnloadActive() {
  if (!active_) return;
  // Copied first, because subscribers read it after the scene has been destroyed.
  const SceneHandle unloaded(*active_);
  Lifecycle& lifecycle = Engine::Current().lifecycle();
  for (GameObject* root : RootsOf(*active_)) lifecycle.DestroyTreeNow(*root);
  active_.reset();
  sceneUnloaded.Raise(unloaded);
}

void SceneManager::ApplyPendingLoad() {
  if (!pending_) return;
  const int buildIndex = *pending_;
  // Cleared before the load, so that a request made while it runs, say from an Awake, is kept for
  // the next call.
  pending_.reset();
  LoadNow(buildIndex);
}

void SceneManager::UnloadAll() {
  UnloadActive();
  Lifecycle& lifecycle = Engine::Current().lifecycle();
  for (GameObject* root : RootsOf(*persistent_)) lifecycle.DestroyTreeNow(*root);
}

void SceneManager::KeepOnLoad(GameObject& root) {
  if (root.parent() || root.IsTemplate() || !root.scene()) {
    Debug::LogWarning("DontDestroyOnLoad: \"" + root.name() + "\" is not a root object of a scene");
    return;
  }
  Scene& from = *root.scene();
  // Already kept: going on would only move it to the end of the list.
  if (&from == persistent_.get()) return;
  auto it = std::find_if(from.roots_.begin(), from.roots_.end(),
                         [&](const std::unique_ptr<GameObject>& o) { return o.get() == &root; });
  // The pointer is moved out before the erase, which would otherwise destroy the object. Its
  // address stays the same throughout.
  std::unique_ptr<GameObject> owned = std::move(*it);
  from.roots_.erase(it);
  persistent_->roots_.push_back(std::move(owned));
  root.SetPlaceRecursive(persistent_.get(), false);
  root.keepOnLoad_ = true;
}

SceneHandle SceneManager::GetSceneAt(int index) const {
  if (index < 0 || index >= sceneCount())
    throw std::out_of_range("no loaded scene has index " + std::to_string(index));
  return SceneHandle(*active_);
}

// Compares ids and not names, so a handle from an earlier load of the same scene does not count.
// Ids start at 1, so an empty handle matches neither scene.
bool SceneManager::IsLoaded(const SceneHandle& scene) const {
  return (active_ && active_->handleId() == scene.id()) || persistent_->handleId() == scene.id();
}

void SceneManager::LoadScene(int buildIndex) {
  SceneManager& scenes = Engine::Current().scenes();
  // Called only for its exception: a wrong index fails at the caller instead of when the load is
  // carried out.
  scenes.EntryAt(buildIndex);
  scenes.RequestLoad(buildIndex);
}

void SceneManager::LoadScene(std::string_view name) {
  SceneManager& scenes = Engine::Current().scenes();
  const std::optional<int> index = scenes.IndexOf(name);
  if (!index) throw std::out_of_range("no scene is named \"" + std::string(name) + "\"");
  scenes.RequestLoad(*index);
}

Scene& SceneManager::GetActiveScene() {
  SceneManager& scenes = Engine::Current().scenes();
  if (!scenes.HasActive()) throw std::logic_error("no scene is loaded");
  return scenes.active();
}

}  // namespace spindrop
