/*
 * Decides whether a window is drawn by the graphics driver or in software. An explicit choice
 * stands without probing; the automatic one picks software when Mesa's environment variables ask
 * for it or no graphics device can be opened.
 */
#include "platform/render/WindowDrawing.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace spindrop {

namespace {

bool MesaIsToldToUseSoftware() {
  const char* always = std::getenv("LIBGL_ALWAYS_SOFTWARE");
  // Unset, empty and "0" do not count as a request, and leave the decision to the driver name.
  if (always && *always && std::string_view(always) != "0") return true;
  const char* driver = std::getenv("GALLIUM_DRIVER");
  if (!driver) return false;
  const std::string_view name(driver);
  return name == "llvmpipe" || name == "softpipe" || name == "swr";
}

// Render nodes ("renderD128") and the older card nodes ("card0") both serve
// drawing; one the user may open is enough.
bool CanOpenAGraphicsDevice(const std::filesystem::path& deviceFolder) {
  std::error_code error;
  // A folder that cannot be read yields no entries here, so the answer is false and the automatic
  // choice becomes software.
  for (const auto& entry : std::filesystem::directory_iterator(deviceFolder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("renderD", 0) != 0 && name.rfind("card", 0) != 0) continue;
    // Opened for reading and writing to test the user's permission, then closed at once.
    const int device = open(entry.path().c_str(), O_RDWR | O_CLOEXEC);
    if (device < 0) continue;
    close(device);
    return true;
  }
  return false;
}

}  // namespace

// Matches whole words in lower case only: "GL" gives none.
std::optional<WindowDrawing> ParseWindowDrawing(std::string_view word) {
  if (word == "auto") return WindowDrawing::Automatic;
  if (word == "gl") return WindowDrawing::Accelerated;
  if (word == "software") return WindowDrawing::Software;
  return std::nullopt;
}

bool GraphicsDriverIsSoftware(const std::filesystem::path& deviceFolder) {
  return MesaIsToldToUseSoftware() || !CanOpenAGraphicsDevice(deviceFolder);
}

WindowDrawing ResolveWindowDrawing(WindowDrawing asked) {
  if (asked != WindowDrawing::Automatic) return asked;
  return GraphicsDriverIsSoftware() ? WindowDrawing::Software : WindowDrawing::Accelerated;
}

}  // namespace spindrop
