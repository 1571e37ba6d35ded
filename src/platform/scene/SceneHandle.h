#pragma once

#include <string>

namespace spindrop {

class Scene;

// A scene as a value, safe to keep after its scene has gone: what it names
// stays readable, and the scene manager tells whether it is still loaded.
// Handles of two loads of one scene differ.
class SceneHandle {
 public:
  // Names no scene.
  SceneHandle() = default;
  explicit SceneHandle(const Scene& scene);

  int id() const { return id_; }
  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  // Whether the scene it names is loaded in the current engine.
  bool IsValid() const;

  bool operator==(const SceneHandle& other) const { return id_ == other.id_; }

 private:
  int id_ = 0;
  int buildIndex_ = -1;
  std::string name_;
  std::string path_;
};

}  // namespace spindrop
