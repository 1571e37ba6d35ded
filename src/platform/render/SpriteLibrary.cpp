/*
 * Turns a picture's name into a texture painted at about the size it will be shown, and keeps it
 * for later draws. Find looks up the name's entry, picks a pixel size, then returns the texture
 * kept at that size or makes one: recipe to bitmap, bitmap to surface, surface to texture. The
 * counter frame_ links the draws: Find stamps what it returns, and EndFrame, due once after each
 * frame's draws, advances the counter and now and then frees what has gone unused. Paint shares
 * the sizing and painting but needs no renderer.
 */
#include "platform/render/SpriteLibrary.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/common/Log.h"
#include "platform/common/SdlFunctions.h"
#include "platform/render/paint/Shading.h"

namespace spindrop {

namespace {

// Scaled pictures are kept at quarter-octave steps of their longer side, so
// one is never painted more than a fifth larger than it shows.
constexpr int kSmallest = 16;
constexpr int kLargest = 2048;
// Sizes not drawn for this many frames are freed, checked every kSweepEvery.
constexpr std::uint64_t kKeepFrames = 300;
constexpr std::uint64_t kSweepEvery = 120;

// Rounds up to the next step, so a picture is shrunk rather than enlarged until kLargest caps it:
// 100 pixels is 10.6 quarter-octaves above 16, which becomes 11 and gives 108. The 1e-3 keeps a
// size already on a step, such as 64, from being pushed to the next one by float error.
int StepFor(float pixels) {
  if (pixels <= kSmallest) return kSmallest;
  const float quarterOctaves = std::ceil(std::log2(pixels / kSmallest) * 4.0f - 1e-3f);
  return std::min(kLargest,
                  static_cast<int>(std::lround(kSmallest * std::exp2(quarterOctaves / 4.0f))));
}

// At least 1, so that a very thin picture still gets a bitmap with pixels in it.
int Clamped(float pixels) { return std::clamp(static_cast<int>(std::lround(pixels)), 1, kLargest); }

Vec2 Abs(Vec2 v) { return {std::abs(v.x), std::abs(v.y)}; }

// A failed query counts as not software, which leads to stepped sizes and linear filtering.
bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return Sdl().GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// What stands in for a picture the catalogue does not paint: grey and
// striped, plainly not a real picture, and quiet enough not to shout.
void PaintPlaceholder(art::Painter& painter) {
  using namespace art;
  const Vec2 half = painter.half();
  const float pixel = painter.pixel();
  const float round = std::min(half.x, half.y) * 0.2f;
  painter.Layer([&](Vec2 p) {
    const float d = BoxSd(p, {}, half - Vec2{pixel, pixel}, round);
    const float cover = Coverage(d, pixel);
    if (cover <= 0.0f) return Rgba{};
    // x + y is constant along a diagonal, hence sloping stripes. Lengths are shares of the shorter
    // half side, so the pattern looks alike at any size.
    const float stripe = Fract((p.x + p.y) / (std::min(half.x, half.y) * 0.5f));
    Rgb c = stripe < 0.5f ? Hex(0x9e9e9e) : Hex(0x858585);
    c = Mix(Hex(0x5f5f5f), c, Deeper(d, std::min(half.x, half.y) * 0.08f, pixel));
    return Paint(c, cover);
  });
}

}  // namespace

SpriteLibrary::SpriteLibrary(SDL_Renderer* renderer, SpriteCatalog catalog)
    // The software renderer samples rotated quads without filtering anyway;
    // smoothing its straight copies would only cost time.
    : sdl_(Sdl()),
      renderer_(renderer),
      catalog_(std::move(catalog)),
      software_(IsSoftware(renderer)) {}

// SDL destroys a renderer's textures along with it, so the library has to go while its renderer
// still lives.
SpriteLibrary::~SpriteLibrary() {
  for (auto& [name, entry] : entries_)
    for (Sized& sized : entry.sizes) Free(sized);
}

SpriteLibrary::Size SpriteLibrary::SizeFor(const art::Recipe& recipe, Vec2 canvasSize,
                                           float pixelsPerUnit, float objectScale) {
  canvasSize = Abs(canvasSize);  // a mirrored image shows the same picture
  // The object's scale is left out here: an Exact picture keeps one texture while its object grows
  // or shrinks, and is stretched by the draw.
  if (recipe.fit == art::Recipe::Fit::Exact)
    return {Clamped(canvasSize.x * pixelsPerUnit), Clamped(canvasSize.y * pixelsPerUnit),
            canvasSize.x};
  // Only the longer side picks the step; the other follows the recipe's shape, not the image's.
  // Units of 2 by 1 drawn at 100 by 80 pixels give 108 by 54.
  const Vec2 drawn = canvasSize * (pixelsPerUnit * std::abs(objectScale));
  const float aspect = recipe.units.x / recipe.units.y;
  const int longer = StepFor(std::max(drawn.x, drawn.y));
  if (aspect >= 1.0f) return {longer, Clamped(static_cast<float>(longer) / aspect), recipe.units.x};
  return {Clamped(static_cast<float>(longer) * aspect), longer, recipe.units.x};
}

// Takes both sides from the image as drawn, ignoring the recipe's shape, so that the copy needs no
// stretching.
SpriteLibrary::Size SpriteLibrary::ExactSizeFor(const art::Recipe& recipe, Vec2 canvasSize,
                                                float pixelsPerUnit, float objectScale) {
  const Vec2 drawn = Abs(canvasSize) * (pixelsPerUnit * std::abs(objectScale));
  return {Clamped(drawn.x), Clamped(drawn.y), recipe.units.x};
}

art::Bitmap SpriteLibrary::PaintAt(const art::Recipe& recipe, Size size) {
  // Halves are rounded up: 135 pixels become 68, and 1 stays 1 instead of vanishing.
  const int share = recipe.soft ? 2 : 1;
  art::Bitmap bitmap((size.width + share - 1) / share, (size.height + share - 1) / share);
  art::Painter painter(bitmap, size.unitsWide);
  recipe.paint(painter);
  return bitmap;
}

std::optional<art::Bitmap> SpriteLibrary::Paint(const SpriteCatalog& catalog, std::string_view name,
                                                Vec2 canvasSize, float pixelsPerUnit,
                                                float objectScale) {
  const std::optional<art::Recipe> recipe = catalog(name);
  if (!recipe) return std::nullopt;
  return PaintAt(*recipe, SizeFor(*recipe, canvasSize, pixelsPerUnit, objectScale));
}

SpriteLibrary::Entry& SpriteLibrary::EntryFor(const std::string& name) {
  if (auto found = entries_.find(name); found != entries_.end()) return found->second;
  std::optional<art::Recipe> recipe = catalog_(name);
  if (!recipe) {
    Debug::LogWarning("SpriteLibrary: no picture is named \"" + name + "\"; drawing a placeholder");
    recipe = art::Recipe{art::Recipe::Fit::Scaled, {2.0f, 2.0f}, false, PaintPlaceholder};
  }
  // A placeholder is stored like a real recipe, so the catalogue is asked, and the warning logged,
  // once per name. Entries are never erased, and references into the map survive its growth.
  return entries_.emplace(name, Entry{std::move(*recipe), {}}).first->second;
}

// The result points into the entry's vector of sizes: use it before the next Find of the same name
// or EndFrame, either of which may move or free it.
const SpriteLibrary::Picture* SpriteLibrary::Find(const std::string& name, Vec2 canvasSize,
                                                  float pixelsPerUnit, float objectScale) {
  Entry& entry = EntryFor(name);
  const Picture* found = nullptr;
  if (software_ && entry.recipe.fit == art::Recipe::Fit::Scaled) {
    const Size exact = ExactSizeFor(entry.recipe, canvasSize, pixelsPerUnit, objectScale);
    if (HoldsItsSize(entry, exact)) found = SizedPicture(entry, exact, name);
  }
  if (!found)
    found =
        SizedPicture(entry, SizeFor(entry.recipe, canvasSize, pixelsPerUnit, objectScale), name);
  // Stamped last, because HoldsItsSize needs the frame of the previous draw.
  entry.lastFound = frame_;
  return found;
}

// Whether the picture holds the size: it is there at that size already, or is
// drawn for the first time, or was asked for at that size in the last frame
// too. A picture drawn in the last frame at other sizes only is changing size.
bool SpriteLibrary::HoldsItsSize(Entry& entry, Size exact) {
  const auto same = [&](const auto& s) {
    return s.width == exact.width && s.height == exact.height;
  };
  if (std::any_of(entry.sizes.begin(), entry.sizes.end(), same)) return true;
  const auto asked = std::find_if(entry.asked.begin(), entry.asked.end(), same);
  // Read before the stamp below overwrites it. Say a picture first appears in frame 10: exact. In
  // frame 11 it has a new size: stepped. If frame 12 asks for frame 11's size again, it holds and
  // is painted exactly.
  const bool askedBefore = asked != entry.asked.end() && asked->frame + 1 == frame_;
  if (asked != entry.asked.end())
    asked->frame = frame_;
  else
    entry.asked.push_back({exact.width, exact.height, frame_});
  // kNever + 1 wraps to 0, so without the first test a new picture in frame 0 would pass for one
  // drawn lately.
  const bool drawnLately = entry.lastFound != kNever && entry.lastFound + 1 >= frame_;
  return askedBefore || !drawnLately;
}

// The picture at that size, painted now if it is not there yet.
const SpriteLibrary::Picture* SpriteLibrary::SizedPicture(Entry& entry, Size size,
                                                          const std::string& name) {
  for (Sized& sized : entry.sizes)
    if (sized.width == size.width && sized.height == size.height) {
      sized.lastUsed = frame_;
      return &sized.picture;
    }
  const std::optional<Picture> picture =
      MakeTexture(PaintAt(entry.recipe, size), size.width, size.height, name);
  // Failures are not remembered; the next Find paints and tries again.
  if (!picture) return nullptr;
  ++painted_;
  entry.sizes.push_back({size.width, size.height, *picture, frame_});
  return &entry.sizes.back().picture;
}

// A bitmap painted smaller than its size (a soft one) is stretched smoothly.
SDL_Surface* SpriteLibrary::ToSurface(const art::Bitmap& bitmap, int width, int height) {
  const SdlFunctions& sdl = Sdl();
  SDL_Surface* painted = bitmap.ToSurface();
  if (!painted || (painted->w == width && painted->h == height)) return painted;
  // SDL stretches only between surfaces of one pixel format, so this must match what
  // Bitmap::ToSurface makes.
  SDL_Surface* stretched =
      sdl.CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (stretched && sdl.SoftStretchLinear(painted, nullptr, stretched, nullptr) != 0) {
    sdl.FreeSurface(stretched);
    stretched = nullptr;
  }
  // The caller owns whichever surface is returned, so the small one is released here whether or
  // not the stretch worked.
  sdl.FreeSurface(painted);
  return stretched;
}

std::optional<SpriteLibrary::Picture> SpriteLibrary::MakeTexture(const art::Bitmap& bitmap,
                                                                 int width, int height,
                                                                 const std::string& name) {
  SDL_Surface* surface = ToSurface(bitmap, width, height);
  SDL_Texture* texture = surface ? sdl_.CreateTextureFromSurface(renderer_, surface) : nullptr;
  // The texture has its own copy of the pixels.
  if (surface) sdl_.FreeSurface(surface);
  if (!texture) {
    Debug::LogError("SpriteLibrary: cannot make the texture of \"" + name +
                    "\": " + sdl_.GetError());
    return std::nullopt;
  }
  sdl_.SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  sdl_.SetTextureScaleMode(texture, software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  return Picture{texture, width, height, bitmap.IsOpaque()};
}

void SpriteLibrary::Free(Sized& sized) {
  if (sized.picture.texture) sdl_.DestroyTexture(sized.picture.texture);
  sized.picture.texture = nullptr;
}

void SpriteLibrary::EndFrame() {
  ++frame_;
  if (frame_ % kSweepEvery != 0) return;
  for (auto& [name, entry] : entries_) {
    std::erase_if(entry.sizes, [&](Sized& sized) {
      // A size last used in frame 60 is exactly 300 old at the sweep in frame 360 and stays until
      // 480; one last used in frame 50 goes at 360.
      if (frame_ - sized.lastUsed <= kKeepFrames) return false;
      Free(sized);
      return true;
    });
    // frame_ has already advanced, so requests from the frame just ended are kept for HoldsItsSize
    // to compare in the next one.
    std::erase_if(entry.asked, [&](const Asked& asked) { return asked.frame + 1 < frame_; });
  }
}

}  // namespace spindrop
