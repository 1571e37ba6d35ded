// Writes the program's icon as a PNG, painted by the game's own art: the
// build makes it for installing, as the window shows it.
#include <cstdlib>
#include <iostream>
#include <string>

#include "content/art/GameSprites.h"
#include "platform/common/SdlFunctions.h"
#include "platform/render/PngFile.h"
#include "platform/render/SpriteLibrary.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_icon SIZE FILE.png\n";
    return 2;
  }
  const int size = std::atoi(argv[1]);
  if (size < 16 || size > 1024) {
    std::cerr << "make_icon: the size must be 16 to 1024 pixels, not " << argv[1] << "\n";
    return 2;
  }
  const auto icon =
      spindrop::SpriteLibrary::Paint(spindrop::GameSprites(), "app_icon",
                                     {static_cast<float>(size), static_cast<float>(size)}, 1.0f);
  SDL_Surface* surface = icon ? icon->ToSurface() : nullptr;
  if (!surface || !spindrop::WritePng(argv[2], surface)) {
    std::cerr << "make_icon: cannot write " << argv[2] << "\n";
    if (surface) spindrop::Sdl().FreeSurface(surface);
    return 1;
  }
  spindrop::Sdl().FreeSurface(surface);
  return 0;
}
