// The floor under the game's software frame (bench_render's BM_RenderFrame):
// the same picture drawn straight with SDL's software renderer at 540 x 960 —
// a backdrop, 10 turning discs holding 4 weapons each, a HUD of 20 pictures
// and 15 labels with their shadows — from textures made once, with no engine.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 540, kHeight = 960;

// A texture of the given size, each pixel from `paint` (x, y in -1..1).
template <class Paint>
SDL_Texture* Painted(SDL_Renderer* renderer, int w, int h, Paint paint) {
  // The surface is only a scratch buffer: its pixels are copied into the texture, so it can be
  // freed here, while the texture passes to the caller.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  // Sampling at pixel centres keeps both coordinates strictly inside -1..1: with w = 120, x runs
  // from about -0.992 to 0.992. The pitch is in bytes and may include padding, so it is divided by
  // 4 to step rows of 32-bit pixels.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] =
          paint(2.0f * (x + 0.5f) / w - 1.0f, 2.0f * (y + 0.5f) / h - 1.0f);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

// Concentric rings: shade swings between 70 and 230, so each channel fits its byte without
// spilling into the next. Pixels beyond radius 1 are fully transparent, which makes the square
// texture look round when blended.
Uint32 Disc(float x, float y) {
  const float r = std::sqrt(x * x + y * y);
  if (r > 1.0f) return 0;
  const auto shade = static_cast<Uint32>(150 + 80 * std::cos(r * 20.0f));
  return 0xFF000000u | shade << 16 | (shade * 3 / 4) << 8 | 60;
}
// The top fifth of the picture (y below -0.6) is half as wide as the rest, which gives the blade a
// narrow end.
Uint32 Blade(float x, float y) { return std::abs(x) < 1.0f - 0.5f * (y < -0.6f) ? 0xFFC8D0DAu : 0; }
Uint32 Backdrop(float x, float y) {
  return 0xFF000000u | static_cast<Uint32>(40 + 20 * y) << 16 | 30 << 8 | static_cast<Uint32>(90 + 10 * x);
}

// Everything costly is made in the constructor; Frame then only copies textures into the one
// surface, apart from the score label that CountScore renders again.
struct Scene {
  Scene() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    TTF_Init();
    backdrop = Painted(renderer, kWidth, kHeight, Backdrop);
    // The backdrop is opaque and fills the target, so it can be copied without blending.
    SDL_SetTextureBlendMode(backdrop, SDL_BLENDMODE_NONE);
    for (int size : {120, 140, 105, 110}) discs.push_back(Painted(renderer, size, size, Disc));
    blade = Painted(renderer, 18, 80, Blade);
    button = Painted(renderer, 55, 55, Disc);
    // The bench's labels at its sizes (canvas units / 2), bold or not.
    TTF_Font* bold = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 28);
    TTF_Font* regular = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 28);
    struct Text {
      const char* text;
      int size;
      bool bold;
      int x, y;
    };
    // x and y are label centres in pixels. The score must stay first, because CountScore and the
    // font size set below both use labels.front().
    const Text texts[] = {{"0", 55, true, 270, 65},         {"LEVEL 3", 28, true, 60, 50},
                          {"12", 25, false, 420, 40},       {"2", 25, false, 420, 75},
                          {"II", 25, true, 505, 50},        {"RESET", 17, true, 90, 910},
                          {"RATE", 17, true, 162, 910},     {"MUSIC", 17, true, 234, 910},
                          {"SHOP", 17, true, 306, 910},     {"TASKS", 17, true, 378, 910},
                          {"MORE", 17, true, 450, 910},     {"BEST 0", 16, false, 270, 760},
                          {"BEST 10", 16, false, 270, 780}, {"BEST 20", 16, false, 270, 800},
                          {"BEST 30", 16, false, 270, 820}};
    for (const Text& text : texts) {
      TTF_Font* font = text.bold ? bold : regular;
      // Labels share two fonts, so the size has to be set before each one is rendered.
      TTF_SetFontSize(font, text.size);
      SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.text, {255, 255, 255, 255});
      labels.push_back({SDL_CreateTextureFromSurface(renderer, rendered), rendered->w, rendered->h,
                        text.x, text.y, text.size});
      SDL_FreeSurface(rendered);
    }
    TTF_CloseFont(regular);
    // The loop leaves the bold font at its last label's size, 17; the score needs its own 55 again
    // before CountScore renders with it.
    TTF_SetFontSize(bold, labels.front().size);
    scoreFont = bold;
  }

  // The score counts up now and then, as in the bench: its label is made again.
  void CountScore(int n) {
    // Frames 0 to 29 show 0, frame 30 shows 1 and frame 90 shows 3.
    if (n % 30 != 0) return;
    Label& score = labels.front();
    SDL_DestroyTexture(score.texture);
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(scoreFont, std::to_string(n / 30).c_str(), {255, 255, 255, 255});
    score.texture = SDL_CreateTextureFromSurface(renderer, rendered);
    // The width changes with the digits, so the size is taken anew; the centre stays, which keeps
    // the score centred.
    score.w = rendered->w;
    score.h = rendered->h;
    SDL_FreeSurface(rendered);
  }

  // x and y give the centre, and the null pivot makes SDL turn the picture about that centre,
  // clockwise for positive degrees.
  void Turned(SDL_Texture* texture, float x, float y, float w, float h, double degrees) {
    const SDL_FRect at{x - w / 2, y - h / 2, w, h};
    SDL_RenderCopyExF(renderer, texture, nullptr, &at, degrees, nullptr, SDL_FLIP_NONE);
  }
  void Upright(SDL_Texture* texture, int x, int y, int w, int h) {
    const SDL_Rect at{x - w / 2, y - h / 2, w, h};
    SDL_RenderCopy(renderer, texture, nullptr, &at);
  }

  void Frame(int n) {
    CountScore(n);
    // The clear colour never shows, since the backdrop covers the whole target.
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
    const double turn = 3.0 * n;
    for (int i = 0; i < 10; ++i) {
      // Three columns, filled row by row: disc 4 stands at (270, 345), and disc 9 is alone in the
      // fourth row at (120, 675).
      const float x = 120.0f + 150.0f * (i % 3), y = 180.0f + 165.0f * (i / 3);
      const double angle = (i % 2 ? -turn : turn) + 20.0 * i;
      int size = 0;
      SDL_QueryTexture(discs[i % 4], nullptr, nullptr, &size, nullptr);
      Turned(discs[i % 4], x, y, size, size, angle);
      for (int w = 0; w < 4; ++w) {
        const double a = (angle + 90.0 * w) * M_PI / 180.0;
        // The blade is 80 long and centred 20 outside the rim, so 20 pixels lie over the disc and
        // 60 stick out.
        const float reach = size / 2.0f + 20.0f;
        // Angle 0 is straight below the disc and 90 to its right, which is anticlockwise on
        // screen; the negated rotation therefore keeps the narrow end towards the centre.
        Turned(blade, x + reach * std::sin(a), y + reach * std::cos(a), 18, 80, -angle - 90.0 * w);
      }
    }
    // The HUD as the bench lays it out: star and key, the pause button, six
    // menu buttons, ten weapons and the bottom line, then the labels.
    Upright(button, 395, 40, 30, 30);
    Upright(button, 395, 75, 30, 30);
    Upright(button, 505, 50, 55, 55);
    for (int i = 0; i < 6; ++i) Upright(button, 90 + 72 * i, 910, 65, 55);
    for (int i = 0; i < 10; ++i) Upright(blade, 45 + 50 * i, 830, 18, 80);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 46);
    const SDL_Rect line{0, 689, kWidth, 2};
    SDL_RenderFillRect(renderer, &line);
    for (const Label& label : labels) {
      // Integer division gives 2 for size 55 but 0 for size 17, so the shadow is held to at least
      // one pixel.
      const int shadow = std::max(1, label.size / 20);
      SDL_SetTextureAlphaMod(label.texture, 179);
      // Black modulation turns the white text into its own shadow, so one texture serves both
      // passes. The modulation stays with the texture and must be reset before the second.
      SDL_SetTextureColorMod(label.texture, 0, 0, 0);
      Upright(label.texture, label.x + shadow, label.y + shadow, label.w, label.h);
      SDL_SetTextureAlphaMod(label.texture, 255);
      SDL_SetTextureColorMod(label.texture, 255, 255, 255);
      Upright(label.texture, label.x, label.y, label.w, label.h);
    }
    // SDL may queue draw calls, and nothing presents the frame here; the flush makes the drawing
    // happen inside the timed span.
    SDL_RenderFlush(renderer);
  }

  struct Label {
    SDL_Texture* texture;
    int w, h;
    int x, y, size;
  };
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  SDL_Texture* backdrop;
  std::vector<SDL_Texture*> discs;
  SDL_Texture* blade;
  SDL_Texture* button;
  std::vector<Label> labels;
  TTF_Font* scoreFont;
};

// Takes a copy because it sorts, and needs at least one value. The rank is rounded down: of 1500
// values, share 0.5 picks index 749 and 0.99 picks index 1484.
double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

void BM_FloorFrame(benchmark::State& state) {
  Scene scene;
  int n = 0;
  // Sixty frames go by unmeasured, and n carries on into the timed loop so that the turning and
  // the score continue.
  for (; n < 60; ++n) scene.Frame(n);
  std::vector<double> frames;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    scene.Frame(n++);
    frames.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["median_ms"] = Percentile(frames, 0.5);
  state.counters["p99_ms"] = Percentile(frames, 0.99);
}
// The fixed count gives the percentiles 1500 samples. The score is rendered again in 50 of them,
// more than one in a hundred, so that cost can show in p99_ms.
BENCHMARK(BM_FloorFrame)->Iterations(1500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
