#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace spindrop::testing {

// Preferences in memory, nothing on disk.
inline EngineSettings TestSettings() {
  EngineSettings settings;
  settings.memoryPrefs = true;
  return settings;
}

// An engine of its own with one scene, built by the test.
class EngineTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 30.0f;
  // Far too short for a physics step, so no FixedUpdate shows in a journal.
  static constexpr float kShortFrame = 0.001f;

  void Load(std::function<void(Scene&)> builder) {
    engine.scenes().Register(0, "Test", std::move(builder));
    engine.scenes().LoadNow(0);
  }
  Scene& scene() { return engine.scenes().active(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(kFrame);
  }
  // The journal so far, emptied.
  std::vector<std::string> Take() { return std::exchange(journal, {}); }

  // Before the engine: its shutdown still writes to the journal.
  std::vector<std::string> journal;
  Engine engine{TestSettings()};
};

// Notes every hook it gets, as "tag.Hook", in a journal the test reads.
class Probe : public ComponentOf<Probe> {
 public:
  Probe(std::vector<std::string>& journal, std::string tag) : journal_(&journal), tag_(std::move(tag)) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  const std::string& tag() const { return tag_; }

 private:
  void Note(const char* hook) { journal_->push_back(tag_ + "." + hook); }

  std::vector<std::string>* journal_;
  std::string tag_;
};

}  // namespace spindrop::testing
