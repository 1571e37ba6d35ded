/*
 * Copies a run's settings out of the launch options and back into them, and finds the first window
 * size among the recorded input.
 */
#include "app/Recording.h"

namespace spindrop {

Recording::Run Recording::Run::Of(const LaunchOptions& options) {
  Run run;
  run.seed = options.seed;
  run.sceneList = options.sceneList;
  run.sceneOptions = options.sceneOptions;
  run.network = options.network;
  run.autoplay = options.autoplay;
  // This keeps what the method answered for the recorded run, and ApplyTo later puts that answer
  // into the plain field.
  run.desktopNotifications = options.DesktopNotifications();
  return run;
}

void Recording::Run::ApplyTo(LaunchOptions& options) const {
  options.seed = seed;
  options.sceneList = sceneList;
  options.sceneOptions = sceneOptions;
  options.network = network;
  options.autoplay = autoplay;
  options.desktopNotifications = desktopNotifications;
}

std::optional<std::pair<int, int>> Recording::OpeningWindowSize() const {
  for (const Frame& frame : frames)
    for (const InputEvent& event : frame.input)
      if (event.kind == InputEvent::Kind::Resize) return std::pair{event.width, event.height};
  return std::nullopt;
}

}  // namespace spindrop
