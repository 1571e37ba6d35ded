#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/common/Vec2.h"
#include "platform/render/SpriteCatalog.h"
#include "platform/render/paint/Bitmap.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace spindrop {

struct SdlFunctions;

// Pictures by name, painted by the catalogue's recipes the first time each is
// drawn and kept as textures of the renderer. A picture is painted at about the
// size it shows at, so it is neither blurred by stretching nor wasted; a name
// nothing paints draws a grey placeholder and is logged once. The software
// renderer stretches a turned picture in a pass of its own before it turns it,
// so there a picture that holds its size is painted at exactly that size;
// one whose size keeps changing (it grows in, it squashes) takes the steps.
class SpriteLibrary {
 public:
  struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    // Covers its whole rectangle: drawn at full opacity it may be copied
    // without blending.
    bool opaque = false;
  };

  SpriteLibrary(SDL_Renderer* renderer, SpriteCatalog catalog);
  ~SpriteLibrary();
  SpriteLibrary(const SpriteLibrary&) = delete;
  SpriteLibrary& operator=(const SpriteLibrary&) = delete;

  // The picture for an image of `canvasSize` canvas units drawn at
  // `pixelsPerUnit` output pixels per unit, under an object scale of
  // `objectScale`. Null only when the renderer cannot make the texture.
  const Picture* Find(const std::string& name, Vec2 canvasSize, float pixelsPerUnit,
                      float objectScale);
  // Frees pictures not drawn for a while (a resized window leaves old sizes).
  void EndFrame();
  // Pictures painted so far, at all their sizes.
  int paintedCount() const { return painted_; }

  // Paints without a renderer, as Find would (a soft picture at half its
  // size, before it is stretched); none for an unknown name.
  static std::optional<art::Bitmap> Paint(const SpriteCatalog& catalog, std::string_view name,
                                          Vec2 canvasSize, float pixelsPerUnit,
                                          float objectScale = 1.0f);

 private:
  struct Sized {
    int width;
    int height;
    Picture picture;
    std::uint64_t lastUsed;
  };
  struct Size {
    int width;
    int height;
    float unitsWide;
  };
  // An exact size asked for, and the frame it last was.
  struct Asked {
    int width;
    int height;
    std::uint64_t frame;
  };
  struct Entry {
    art::Recipe recipe;
    std::vector<Sized> sizes;
    std::vector<Asked> asked;  // software only
    std::uint64_t lastFound = kNever;
  };
  static constexpr std::uint64_t kNever = ~std::uint64_t{0};

  static Size SizeFor(const art::Recipe& recipe, Vec2 canvasSize, float pixelsPerUnit,
                      float objectScale);
  static Size ExactSizeFor(const art::Recipe& recipe, Vec2 canvasSize, float pixelsPerUnit,
                           float objectScale);
  static art::Bitmap PaintAt(const art::Recipe& recipe, Size size);
  Entry& EntryFor(const std::string& name);
  bool HoldsItsSize(Entry& entry, Size exact);
  const Picture* SizedPicture(Entry& entry, Size size, const std::string& name);
  static SDL_Surface* ToSurface(const art::Bitmap& bitmap, int width, int height);
  std::optional<Picture> MakeTexture(const art::Bitmap& bitmap, int width, int height,
                                     const std::string& name);
  void Free(Sized& sized);

  const SdlFunctions& sdl_;
  SDL_Renderer* renderer_;
  SpriteCatalog catalog_;
  bool software_;
  std::unordered_map<std::string, Entry> entries_;
  std::uint64_t frame_ = 0;
  int painted_ = 0;
};

}  // namespace spindrop
