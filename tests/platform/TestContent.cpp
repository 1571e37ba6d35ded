/*
 * Supplies the small catalogues of pictures and clips that engine tests use in place of a game's
 * own. Both are built from plain formulas without any random part, so repeated paintings and clips
 * come out equal. The catalogues hand out functions, and the work is done when a library calls
 * them.
 */
#include "platform/TestContent.h"

#include <cmath>
#include <cstddef>

#include "platform/audio/ClipLibrary.h"

namespace spindrop::testing {

namespace {

std::optional<art::Recipe> TestPicture(std::string_view name) {
  using Fit = art::Recipe::Fit;
  const auto solid = [](art::Painter& painter) {
    painter.Layer([](Vec2) { return art::Rgba{1.0f, 1.0f, 1.0f, 1.0f}; });
  };
  const auto round = [](art::Painter& painter) {
    // Distance is measured from the origin: (0.6, 0.6) gives 0.72 and is painted, (0.8, 0.8) gives
    // 1.28 and stays clear.
    painter.Layer([](Vec2 p) {
      return p.x * p.x + p.y * p.y <= 1.0f ? art::Rgba{0.8f, 0.5f, 0.2f, 1.0f} : art::Rgba{};
    });
  };
  if (name == "disc") return art::Recipe{Fit::Scaled, {2.0f, 2.0f}, false, round};
  if (name == "tall") return art::Recipe{Fit::Scaled, {36.0f, 160.0f}, false, solid};
  if (name == "wide") return art::Recipe{Fit::Scaled, {40.0f, 36.0f}, false, solid};
  if (name == "frame") return art::Recipe{Fit::Exact, {}, false, solid};
  if (name == "backdrop") return art::Recipe{Fit::Exact, {}, true, solid};
  // No value is how the catalogue says that it does not know the name.
  return std::nullopt;
}

// A tone of the given pitch and length, the same every time it is made.
sound::StereoBuffer Tone(float hertz, float seconds) {
  const auto frames = static_cast<std::size_t>(seconds * ClipLibrary::kSampleRate);
  sound::Mono wave(frames);
  // The phase comes from the index alone; the blip's 880 Hz over 0.05 s makes 44 full waves.
  for (std::size_t i = 0; i < frames; ++i)
    wave[i] = std::sin(6.2831853f * hertz * static_cast<float>(i) / ClipLibrary::kSampleRate);
  sound::StereoBuffer buffer;
  buffer.Add(wave, 0, 1.0f, 0.0f);
  return buffer;
}

}  // namespace

SpriteCatalog TestSprites() { return TestPicture; }

// The order matters: tests expect the names back in this order and rely on the drone coming last.
ClipCatalog TestClips() {
  return {{"blip", [] { return Tone(880.0f, 0.05f); }, 0.7f, 0.2f},
          {"hum", [] { return Tone(110.0f, 4.0f); }, 0.5f, 0.1f},
          {"drone", [] { return Tone(55.0f, 4.0f); }, 0.5f, 0.1f}};
}

}  // namespace spindrop::testing
