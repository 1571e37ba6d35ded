#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace spindrop {

class GameObject;
class Transform;

// One loaded scene: its root objects and the templates its builder made.
class Scene {
 public:
  // The handle id tells loads apart; 0 is no scene's.
  Scene(std::string name, int buildIndex, int handleId);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  // Names the scene uniquely in the build list; the holder of objects kept
  // across loads is in no build list and has no path.
  std::string path() const { return buildIndex_ < 0 ? std::string() : "scenes/" + name_; }
  int handleId() const { return handleId_; }

  // A new object under the parent, or at the scene root. Objects made while a
  // scene is being built wake together once the builder is done.
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // A template: a tree kept outside the scene that never runs; Instantiate
  // copies it into the scene.
  GameObject& CreateTemplate(std::string name);

  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  const std::vector<std::unique_ptr<GameObject>>& templates() const { return templates_; }
  // Finds an object by its path of names from a root ("Canvas/LosePanel/Continue").
  GameObject* Find(std::string_view path) const;

 private:
  friend class SceneManager;
  friend class Transform;
  friend class Lifecycle;
  friend class GameObject;
  friend GameObject& Instantiate(const GameObject& original, Transform* parent);

  std::string name_;
  int buildIndex_;
  int handleId_;
  bool building_ = false;  // while the builder runs, new objects wait to wake
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<std::unique_ptr<GameObject>> templates_;
};

}  // namespace spindrop
