/*
 * Builds a small scene and runs scripts on it in a headless runner, so script tests need not load
 * the game. RunScript saves the script in the data folder, plays it without drawing and gathers
 * the exit code, both output streams, the frame count and the probe's total. The probe declares
 * its operations by name, and the Play button is bound to one of them.
 */
#include "AppTestScene.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "app/HeadlessRunner.h"
#include "platform/Engine.h"
#include "platform/common/RunCounters.h"
#include "platform/render/RenderBackend.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"

namespace spindrop {

void ScriptProbe::Add(int amount) {
  total += amount;
  score->text = std::to_string(total);
}

void ScriptProbe::Rename(std::string name, float size) {
  score->text = name;
  score->fontSize = size;
}

void ScriptProbe::DeclareOperations(OperationList& ops) const {
  // The Play button is bound by this string, so a new name here must be changed there too.
  ops.Add("Add", &ScriptProbe::Add);
  ops.Add("Rename", &ScriptProbe::Rename);
}

void ScriptProbe::Update() {
  RunCounters::Add("probeUpdates");
  if (Input::GetKeyDown(KeyCode::Space)) keys->text = std::to_string(++spaces);
}

namespace {

Text& AddLabel(Scene& scene, GameObject& canvas, const char* name) {
  auto& label = scene.CreateObject(name, &canvas.transform()).AddComponent<Text>();
  label.text = "0";
  return label;
}

Button& AddButton(Scene& scene, GameObject& canvas, const char* name, Vec2 position) {
  auto& object = scene.CreateObject(name, &canvas.transform());
  object.transform().SetLocalPosition(position);
  auto& image = object.AddComponent<Image>();
  image.size = {200.0f, 100.0f};
  image.raycastTarget = true;
  return object.AddComponent<Button>();
}

void BuildTestScene(Scene& scene) {
  auto& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  auto& probe = scene.CreateObject("Probe").AddComponent<ScriptProbe>();
  // Both labels must be set before the probe is used, since its methods write straight through
  // them.
  probe.score = &AddLabel(scene, canvas, "Score");
  probe.keys = &AddLabel(scene, canvas, "Keys");
  AddButton(scene, canvas, "Play", {0.0f, 300.0f}).Bind(probe, "Add", {10});
  // Hidden and Locked give scripts two different obstacles: an inactive object, and an active
  // button that takes no input.
  AddButton(scene, canvas, "Hidden", {0.0f, -300.0f}).gameObject().SetActive(false);
  AddButton(scene, canvas, "Locked", {0.0f, -600.0f}).interactable = false;
  scene.CreateObject("Panel", &canvas.transform());
}

}  // namespace

void RegisterTestScene(SceneManager& scenes) { scenes.Register(0, "Test Scene", BuildTestScene); }

TempFolder::TempFolder() {
  static int count = 0;
  // The process id keeps parallel test processes apart and the counter keeps folders within one
  // process apart. Anything left by an earlier process with the same id is cleared first.
  path_ = std::filesystem::temp_directory_path() /
          ("spindrop-app-test-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The error code form does not throw on a failed removal; an exception leaving a destructor
  // would end the program.
  std::filesystem::remove_all(path_, ignored);
}

std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  // A quote can't stand inside single quotes, so the word is closed, an escaped quote added and
  // the word reopened: it's becomes 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

LaunchOptions TestOptions(const TempFolder& folder) {
  LaunchOptions options;
  options.headless = true;
  options.memoryPrefs = true;
  options.quiet = true;
  options.seed = 7;
  options.dataDir = folder.path().string();
  return options;
}

ScriptRun RunScript(const std::string& script, const TempFolder& folder) {
  return RunScript(script, TestOptions(folder));
}

ScriptRun RunScript(const std::string& script, LaunchOptions options) {
  options.scriptPath = (std::filesystem::path(options.dataDir) / "test.script").string();
  // The unnamed stream closes at the end of this statement, so the script is on disk before the
  // runner opens it.
  std::ofstream(options.scriptPath) << script;
  std::ostringstream out, err;
  HeadlessRunner runner(options, out, err, RegisterTestScene);
  runner.engine().SetRenderBackend(std::make_unique<NullRenderBackend>());
  ScriptRun run;
  run.exitCode = runner.Run();
  run.out = out.str();
  run.err = err.str();
  run.frames = runner.stats().frames;
  // The total stays 0 if the script ended in a scene without a probe.
  if (auto* probe = FindObjectOfType<ScriptProbe>()) run.total = probe->total;
  return run;
}

}  // namespace spindrop
