/*
 * Joins folder and file name, makes the missing folders and has the renderer write the picture,
 * throwing if either step fails.
 */
#include "app/ScreenshotFolder.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/render/RenderBackend.h"

namespace spindrop {

void ScreenshotFolder::Save(RenderBackend& renderer, std::string_view file) const {
  const std::filesystem::path path = std::filesystem::path(folder_) / file;
  std::error_code error;
  // A bare name with no folder has no parent, so nothing is made and error stays clear.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  if (error)
    throw std::runtime_error("cannot save screenshot " + path.string() + ": " + error.message());
  if (!renderer.SaveScreenshot(path.string()))
    throw std::runtime_error("cannot save screenshot " + path.string() +
                             ": the renderer of this run cannot write pictures");
}

}  // namespace spindrop
