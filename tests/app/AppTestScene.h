#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/LaunchOptions.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace spindrop {

class SceneManager;
class Text;

// A component scripts can reach: Add shows a running total on the Score label,
// every frame counts a "probeUpdates" run counter and a space key press counts
// on the Keys label.
class ScriptProbe : public ComponentOf<ScriptProbe> {
 public:
  void Add(int amount);
  void Rename(std::string name, float size);
  void DeclareOperations(OperationList& ops) const override;
  void Update() override;

  Ref<Text> score;
  Ref<Text> keys;
  int total = 0;
  int spaces = 0;
};

// "Test Scene" at build index 0:
//   Canvas/Score (label "0"), Canvas/Keys (label "0"), Canvas/Play (a button
//   at (0, 300), 200 x 100, that adds 10), Canvas/Hidden (an inactive button),
//   Canvas/Locked (a button that is not interactable), Canvas/Panel (no
//   label), Probe (the ScriptProbe).
void RegisterTestScene(SceneManager& scenes);

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::filesystem::path& path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// The text as one single-quoted shell word.
std::string ShellQuoted(const std::string& text);

// Options for an in-process run of the test scene: memory preferences, the
// given data folder, no summary.
LaunchOptions TestOptions(const TempFolder& folder);

struct ScriptRun {
  int exitCode = 0;
  std::string out;
  std::string err;
  std::int64_t frames = 0;
  int total = 0;
};

// Writes the script into the folder and runs it on the test scene.
ScriptRun RunScript(const std::string& script, const TempFolder& folder);
ScriptRun RunScript(const std::string& script, LaunchOptions options);

}  // namespace spindrop
