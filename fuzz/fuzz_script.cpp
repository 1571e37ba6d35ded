// The script driver on the real main scene: every line runs or fails with a
// message; no input crashes the game. Each input runs at most a few frames.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "app/LaunchOptions.h"
#include "app/ScreenshotFolder.h"
#include "app/ScriptDriver.h"
#include "platform/Engine.h"
#include "platform/common/Log.h"
#include "platform/scene/SceneManager.h"
#include "scenes/SceneCatalog.h"

namespace {

constexpr int kFramesPerInput = 20;

spindrop::Engine& Game() {
  static std::unique_ptr<spindrop::Engine> engine = [] {
    spindrop::InitLogging("", /*quiet=*/true);
    spindrop::EngineSettings settings;
    settings.seed = 1;
    settings.memoryPrefs = true;
    auto made = std::make_unique<spindrop::Engine>(settings);
    spindrop::RegisterScenes(made->scenes(), spindrop::SceneList::Game, {});
    made->scenes().LoadNow(0);
    return made;
  }();
  return *engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  spindrop::Engine& engine = Game();
  int frames = 0;
  std::ostringstream out;
  spindrop::ScriptDriver driver(
      engine,
      [&] {
        if (++frames > kFramesPerInput) return false;
        engine.StepFixed();
        return true;
      },
      out, spindrop::ScreenshotFolder(""));
  std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
  std::string line;
  while (std::getline(lines, line)) {
    try {
      if (!driver.RunLine(line)) break;
    } catch (const std::exception&) {
      break;  // a bad line: the run would end here with its message
    }
  }
  return 0;
}
