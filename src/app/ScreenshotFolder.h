#pragma once

#include <string>
#include <string_view>

namespace spindrop {

class RenderBackend;

// Where screenshots go: relative names land in the --screenshot folder, or in
// the working folder when none was given.
class ScreenshotFolder {
 public:
  explicit ScreenshotFolder(std::string folder = "") : folder_(std::move(folder)) {}

  // Saves the renderer's last frame as a PNG, making the folder if needed.
  // Throws std::runtime_error naming the file when it cannot.
  void Save(RenderBackend& renderer, std::string_view file) const;

 private:
  std::string folder_;
};

}  // namespace spindrop
