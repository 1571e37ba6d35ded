/*
 * Creates root objects and templates in two separate lists that the scene owns, and finds objects
 * by a path with slashes, starting from the roots, so templates are not found.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/GameObject.h"

namespace spindrop {

Scene::Scene(std::string name, int buildIndex, int handleId)
    : name_(std::move(name)), buildIndex_(buildIndex), handleId_(handleId) {}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  // The child takes its scene from the parent, not from this object.
  if (parent) return parent->gameObject().CreateChild(std::move(name));
  auto object = std::make_unique<GameObject>(std::move(name));
  object->scene_ = this;
  roots_.push_back(std::move(object));
  return *roots_.back();
}

GameObject& Scene::CreateTemplate(std::string name) {
  auto object = std::make_unique<GameObject>(std::move(name));
  object->scene_ = this;
  object->isTemplate_ = true;
  templates_.push_back(std::move(object));
  return *templates_.back();
}

GameObject* Scene::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->name() != rootName) continue;
    if (slash == std::string_view::npos) return root.get();
    // Roots may share a name, so a miss goes on to the next one. For "A/B/C" the root is A and
    // "B/C" is looked up below it.
    if (Transform* found = root->transform().Find(path.substr(slash + 1)))
      return &found->gameObject();
  }
  return nullptr;
}

}  // namespace spindrop
