#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace spindrop {

// How a window's frames are drawn: through SDL's accelerated (OpenGL-class)
// renderer, or by SDL's software renderer straight into the window. Where the
// graphics driver itself rasterises on the processor (Mesa's llvmpipe, with
// no graphics device), the software renderer draws the same picture for far
// less memory and processor time: no shader compiler is loaded.
enum class WindowDrawing { Automatic, Accelerated, Software };

// "auto", "gl" or "software"; nothing for any other word.
std::optional<WindowDrawing> ParseWindowDrawing(std::string_view word);

// Whether the graphics driver would rasterise on the processor: Mesa is told
// to (LIBGL_ALWAYS_SOFTWARE, or GALLIUM_DRIVER naming a software driver), or
// no graphics device under deviceFolder can be opened for drawing. Nothing
// is loaded to find out, so the answer costs no memory.
bool GraphicsDriverIsSoftware(const std::filesystem::path& deviceFolder = "/dev/dri");

// The drawing a window gets: the one asked for, or for Automatic the software
// renderer where the graphics driver is a software one.
WindowDrawing ResolveWindowDrawing(WindowDrawing asked);

}  // namespace spindrop
