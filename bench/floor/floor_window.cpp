// The least an SDL2 program does before its first frame shows: a 540 x 960
// window, a renderer, one cleared frame presented. It prints how long that
// took in the game's own words, then holds the window open for the given
// seconds (0 by default) so that its resident memory can be read.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const Uint64 asked = SDL_GetPerformanceCounter();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        540, 960, SDL_WINDOW_SHOWN);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 20, 24, 60, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  const double ms = static_cast<double>(SDL_GetPerformanceCounter() - asked) * 1000.0 /
                    static_cast<double>(SDL_GetPerformanceFrequency());
  std::printf("First frame drawn %.0f ms after the window was asked for\n", ms);
  const double hold = argc > 1 ? std::atof(argv[1]) : 0.0;
  for (const Uint64 until = SDL_GetTicks64() + static_cast<Uint64>(hold * 1000.0);
       SDL_GetTicks64() < until;) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Delay(33);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
