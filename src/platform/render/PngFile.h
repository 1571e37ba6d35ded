#pragma once

#include <string>

struct SDL_Surface;

namespace spindrop {

// Saves the surface as a PNG file, written whole through a temporary file.
// SDL_image is loaded the first time a picture is saved, not linked, so runs
// that save none never load it. False, with a log line, when it cannot be
// loaded, cannot encode the surface, or the file cannot be written.
bool WritePng(const std::string& path, SDL_Surface* surface);

}  // namespace spindrop
