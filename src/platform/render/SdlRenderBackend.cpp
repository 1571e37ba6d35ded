/*
 * Draws canvas images and labels through one SDL renderer, onto either a window or an offscreen
 * surface; exactly one of window_ and surface_ is set. BeginFrame measures the output and clears
 * it, DrawImage and DrawText turn objects into textured quads in pixels, and EndFrame covers the
 * margins and shows the result. The viewport measured at the start of a frame serves every
 * conversion between canvas and pixels until the next. A window's frame can be read back only
 * while it is drawn through frame_, the kept texture; an offscreen frame is read from its surface.
 */
#include "platform/render/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/common/Log.h"
#include "platform/common/SdlFunctions.h"
#include "platform/render/PngFile.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace spindrop {

namespace {

// Labels stand on a soft shadow, a share of their font size down and right.
constexpr float kShadowOffset = 0.05f;
constexpr float kShadowAlpha = 0.7f;
constexpr float kRadiansPerDegree = kPi / 180.0f;

// Reads SDL's last error at once, so it has to be called before any clean-up that could replace
// that message.
std::runtime_error SdlFailure(const std::string& what) {
  return std::runtime_error(what + ": " + Sdl().GetError());
}


// Clamped before the cast, since a Uint8 would wrap: 1.2 would become 306 and end as 50. Within
// range it rounds, so 0.5 gives 128.
Uint8 Channel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

const SDL_Color kBars = ToSdl(SdlRenderBackend::kBarColour);

}  // namespace

// Takes ownership of the window or surface and of the renderer; the destructor frees them.
SdlRenderBackend::SdlRenderBackend(SpriteCatalog sprites, SDL_Window* window, SDL_Surface* surface,
                                   SDL_Renderer* renderer)
    : sdl_(Sdl()),
      window_(window),
      surface_(surface),
      renderer_(renderer),
      sprites_(std::make_unique<SpriteLibrary>(renderer, std::move(sprites))),
      texts_(std::make_unique<TextRenderer>(renderer)) {
  // Applies to what is drawn without a texture: an image with no sprite and an alpha below one
  // mixes with what is behind it.
  sdl_.SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  // Asked of the renderer itself, because MakeWindowRenderer may have fallen back to software
  // whatever was requested. If the query fails, the renderer counts as not software.
  software_ = sdl_.GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  // Gives the viewport a size before the first frame, so that WindowToCanvas can convert before
  // anything is drawn.
  UpdateOutputSize();
}

SdlRenderBackend::~SdlRenderBackend() {
  // Textures go before their renderer, the renderer before what it draws on.
  sprites_.reset();
  texts_.reset();
  if (frame_) sdl_.DestroyTexture(frame_);
  sdl_.DestroyRenderer(renderer_);
  if (surface_) sdl_.FreeSurface(surface_);
  // Only CreateWindowed passes a window, and it started the video subsystem first; this quit pairs
  // with that start. An offscreen backend started none.
  if (window_) {
    sdl_.DestroyWindow(window_);
    sdl_.QuitSubSystem(SDL_INIT_VIDEO);
  }
}

// Returns null only when the software renderer cannot be made either. Vsync is asked of the
// accelerated renderer alone; the software path ignores it.
SDL_Renderer* SdlRenderBackend::MakeWindowRenderer(SDL_Window* window, bool vsync,
                                                   WindowDrawing drawing) {
  const SdlFunctions& sdl = Sdl();
  if (ResolveWindowDrawing(drawing) == WindowDrawing::Software) {
    Debug::Log("Drawing the window in software");
    return MakeSoftwareWindowRenderer(window);
  }
  // Target textures are demanded as well, since a frame kept for screenshots is drawn into one.
  const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                       (vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u);
  if (SDL_Renderer* renderer = sdl.CreateRenderer(window, -1, flags)) return renderer;
  Debug::LogWarning(std::string("SdlRenderBackend: no accelerated renderer (") + sdl.GetError() +
                    "); drawing in software");
  return MakeSoftwareWindowRenderer(window);
}

// SDL would show a software-drawn frame through an accelerated renderer of
// its own; the window's plain framebuffer shows it without loading one.
SDL_Renderer* SdlRenderBackend::MakeSoftwareWindowRenderer(SDL_Window* window) {
  const SdlFunctions& sdl = Sdl();
  // Has to be set before the renderer is made, as the window's framebuffer is obtained on its
  // behalf.
  sdl.SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return sdl.CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Each failure undoes the steps before it in reverse order and then throws, so a caller that
// catches the exception has nothing to release. The window starts hidden, and draws() stays false
// until it is shown.
std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateWindowed(const std::string& title,
                                                                   bool vsync,
                                                                   WindowDrawing drawing,
                                                                   SpriteCatalog sprites, int width,
                                                                   int height) {
  const SdlFunctions& sdl = Sdl();
  if (sdl.InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlFailure("cannot start SDL video");
  SDL_Window* window =
      sdl.CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window) {
    // The message is taken before the clean-up calls, which may change SDL's last error.
    const std::runtime_error failure = SdlFailure("cannot open the window");
    sdl.QuitSubSystem(SDL_INIT_VIDEO);
    throw failure;
  }
  SDL_Renderer* renderer = MakeWindowRenderer(window, vsync, drawing);
  if (!renderer) {
    const std::runtime_error failure = SdlFailure("cannot draw in the window");
    sdl.DestroyWindow(window);
    sdl.QuitSubSystem(SDL_INIT_VIDEO);
    throw failure;
  }
  return std::unique_ptr<SdlRenderBackend>(
      new SdlRenderBackend(std::move(sprites), window, nullptr, renderer));
}

// The surface is at least one pixel each way, so a width or height of zero or less still gives
// something to draw on. SDL's software renderer draws straight into the surface, which must
// therefore outlive it.
std::unique_ptr<SdlRenderBackend> SdlRenderBackend::CreateOffscreen(SpriteCatalog sprites,
                                                                    int width, int height) {
  const SdlFunctions& sdl = Sdl();
  SDL_Surface* surface = sdl.CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1),
                                                        32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) throw SdlFailure("cannot make the offscreen surface");
  SDL_Renderer* renderer = sdl.CreateSoftwareRenderer(surface);
  if (!renderer) {
    const std::runtime_error failure = SdlFailure("cannot draw offscreen");
    sdl.FreeSurface(surface);
    throw failure;
  }
  return std::unique_ptr<SdlRenderBackend>(
      new SdlRenderBackend(std::move(sprites), nullptr, surface, renderer));
}

// A window's output follows resizes and full-screen switches, and so does the
// texture of a kept frame.
void SdlRenderBackend::UpdateOutputSize() {
  // The surface never changes size, and it can be read directly, so it needs no frame texture.
  if (surface_) {
    viewport_ = CanvasViewport(surface_->w, surface_->h);
    return;
  }
  int width = 0, height = 0;
  // SDL reports the size of the current target, so the window has to be the target here; otherwise
  // a kept frame would report its own old size and resizes would go unnoticed.
  sdl_.SetRenderTarget(renderer_, nullptr);
  sdl_.GetRendererOutputSize(renderer_, &width, &height);
  const CanvasViewport output(width, height);
  // An unchanged size keeps the present frame texture. Until sized_ is set, viewport_ holds no
  // measured size to compare with, so the first call goes through.
  if (sized_ && output.outputWidth() == viewport_.outputWidth() &&
      output.outputHeight() == viewport_.outputHeight())
    return;
  sized_ = true;
  viewport_ = output;
  MakeFrameTexture();
}

// Leaves frame_ null when frames are not kept or the texture cannot be made; drawing then goes
// straight to the window. After a failure the next attempt comes with a change of output size or a
// switch of keepFrames_.
void SdlRenderBackend::MakeFrameTexture() {
  if (frame_) sdl_.DestroyTexture(frame_);
  frame_ = nullptr;
  if (!keepFrames_) return;
  frame_ = sdl_.CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                              viewport_.outputWidth(), viewport_.outputHeight());
  if (!frame_)
    Debug::LogWarning(std::string("SdlRenderBackend: no frame texture (") + sdl_.GetError() +
                      "); screenshots of the window are off");
}

void SdlRenderBackend::KeepFramesForScreenshots(bool keep) {
  if (!window_ || keep == keepFrames_) return;
  keepFrames_ = keep;
  MakeFrameTexture();
}

void SdlRenderBackend::BeginFrame() {
  UpdateOutputSize();
  // Comes after UpdateOutputSize, which makes the window the target and may replace frame_.
  if (frame_) sdl_.SetRenderTarget(renderer_, frame_);
  sdl_.SetRenderDrawColor(renderer_, kBars.r, kBars.g, kBars.b, kBars.a);
  sdl_.RenderClear(renderer_);
}

// A cheap test that may let through something just outside but holds at any rotation: the two half
// sides together are never shorter than the half diagonal. Half sides of 30 and 40 reach 70 pixels
// at scale one, where the farthest corner is 50 away.
bool SdlRenderBackend::OnScreen(const Placement& placement, Vec2 halfSize) const {
  const float reach =
      (std::abs(halfSize.x) + std::abs(halfSize.y)) * std::abs(placement.scale) * viewport_.scale();
  const Vec2 centre = viewport_.CanvasToPixel(placement.position);
  return centre.x + reach >= 0.0f && centre.y + reach >= 0.0f &&
         centre.x - reach <= static_cast<float>(viewport_.outputWidth()) &&
         centre.y - reach <= static_cast<float>(viewport_.outputHeight());
}

SdlRenderBackend::Placement SdlRenderBackend::PlacementOf(const Transform& transform) {
  const float radians = transform.rotation() * kRadiansPerDegree;
  return {transform.position(), std::cos(radians), std::sin(radians), transform.lossyScale()};
}

// Corners are scaled, then turned about the object's position, then mapped to pixels. The canvas
// has y up, so the top edge takes v0, the texture's first row.
void SdlRenderBackend::DrawQuad(SDL_Texture* texture, const Placement& placement, const Quad& quad,
                                const SDL_Color& colour) {
  const Vec2 local[4] = {{quad.left, quad.top},
                         {quad.right, quad.top},
                         {quad.right, quad.bottom},
                         {quad.left, quad.bottom}};
  const SDL_FPoint uv[4] = {
      {quad.u0, quad.v0}, {quad.u1, quad.v0}, {quad.u1, quad.v1}, {quad.u0, quad.v1}};
  // Unturned quads land on whole pixels: labels stay crisp, and the software
  // renderer copies them as plain rectangles.
  const bool upright = placement.sin == 0.0f && placement.cos > 0.0f;
  // A quad without a texture has nothing to copy and stays on the geometry path even when turned.
  if (!upright && software_ && texture) return CopyTurned(texture, placement, quad, colour);
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    const Vec2 scaled = local[i] * placement.scale;
    const Vec2 turned{scaled.x * placement.cos - scaled.y * placement.sin,
                      scaled.x * placement.sin + scaled.y * placement.cos};
    Vec2 pixel = viewport_.CanvasToPixel(placement.position + turned);
    // Corners are rounded rather than sizes, so two quads that share an edge still meet: both put
    // an edge at 10.4 on pixel 10.
    if (upright) pixel = {std::round(pixel.x), std::round(pixel.y)};
    vertices[i] = {{pixel.x, pixel.y}, colour, uv[i]};
  }
  // Two triangles that share the diagonal from top left to bottom right.
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  sdl_.RenderGeometry(renderer_, texture, vertices, 4, kIndices, 6);
}

// Does DrawQuad's work with a rotated rectangle copy: the part of the texture as whole texels, the
// target as an unturned rectangle round the quad's centre, and the angle given to SDL.
void SdlRenderBackend::CopyTurned(SDL_Texture* texture, const Placement& placement,
                                  const Quad& quad, const SDL_Color& colour) {
  int width = 0, height = 0;
  sdl_.QueryTexture(texture, nullptr, nullptr, &width, &height);
  // For a 64 by 64 texture with v from 0.75 to 1, the source starts at row 48 and is 16 rows high.
  const SDL_Rect source{
      static_cast<int>(std::lround(quad.u0 * static_cast<float>(width))),
      static_cast<int>(std::lround(quad.v0 * static_cast<float>(height))),
      static_cast<int>(std::lround((quad.u1 - quad.u0) * static_cast<float>(width))),
      static_cast<int>(std::lround((quad.v1 - quad.v0) * static_cast<float>(height)))};
  // A sliver can round to no texels: a fill of 0.005 on 64 rows is 0.32, hence 0, and nothing is
  // drawn.
  if (source.w <= 0 || source.h <= 0) return;
  // The quad's middle, carried by the object's placement; a negative scale
  // mirrors through it, which is half a turn more.
  const Vec2 middle =
      Vec2{(quad.left + quad.right) * 0.5f, (quad.bottom + quad.top) * 0.5f} * placement.scale;
  const Vec2 centre = viewport_.CanvasToPixel(
      placement.position + Vec2{middle.x * placement.cos - middle.y * placement.sin,
                                middle.x * placement.sin + middle.y * placement.cos});
  // The size takes the scale without its sign; the sign is accounted for in the angle below.
  const float pixels = std::abs(placement.scale) * viewport_.scale();
  const float w = (quad.right - quad.left) * pixels, h = (quad.top - quad.bottom) * pixels;
  const SDL_FRect target{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
  // The canvas turns anticlockwise with y up, SDL clockwise with y down.
  double degrees = -std::atan2(placement.sin, placement.cos) / kRadiansPerDegree;
  // An object turned by 30 degrees gives SDL -30, or 150 when its scale is negative. With no
  // centre passed, SDL turns the copy about the middle of the target.
  if (placement.scale < 0.0f) degrees += 180.0;
  sdl_.SetTextureColorMod(texture, colour.r, colour.g, colour.b);
  sdl_.SetTextureAlphaMod(texture, colour.a);
  sdl_.RenderCopyExF(renderer_, texture, &source, &target, degrees, nullptr, SDL_FLIP_NONE);
  // The tint stays on the texture until it is changed, so it is put back to white and opaque for
  // the next use.
  sdl_.SetTextureColorMod(texture, 255, 255, 255);
  sdl_.SetTextureAlphaMod(texture, 255);
}

void SdlRenderBackend::DrawImage(const Image& image) {
  const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
  const bool visible = image.color.a > 0.0f && fill > 0.0f;
  // An unseen image goes on only if it names a sprite, because Find below may still have to paint
  // it. One without a width or height has nothing to prepare.
  if ((!visible && image.sprite.empty()) || image.size.x == 0.0f || image.size.y == 0.0f) return;
  const Placement placement = PlacementOf(image.transform());
  const Vec2 half = image.size * 0.5f;
  // This comes before the sprite lookup, so an image off the output is not prepared ahead of time.
  if (placement.scale == 0.0f || !OnScreen(placement, half)) return;

  SDL_Texture* texture = nullptr;
  if (!image.sprite.empty()) {
    // A picture waiting unseen (a backdrop before it fades in) is
    // painted now rather than on the frame it first shows.
    const SpriteLibrary::Picture* picture =
        sprites_->Find(image.sprite, image.size, viewport_.scale(), placement.scale);
    if (!picture || !visible) return;
    texture = picture->texture;
    // An opaque picture at full opacity is copied, not blended: the backdrop
    // covers the whole output every frame.
    const bool copy = picture->opaque && image.color.a >= 1.0f;
    sdl_.SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  }
  // Filled from the bottom (or the left): the quad and the texture are cut at
  // the same place.
  const bool fromLeft = image.fillOrigin == Image::FillOrigin::Left;
  // An image of 200 by 100 filled to 0.25 from the bottom spans y from -50 to -25 and v from 0.75
  // to 1; from the left it spans x from -100 to -50 and u from 0 to 0.25.
  const Quad quad =
      fromLeft ? Quad{-half.x, -half.y, -half.x + image.size.x * fill, half.y, 0.0f, 0.0f, fill, 1.0f}
               : Quad{-half.x, -half.y, half.x, -half.y + image.size.y * fill, 0.0f, 1.0f - fill,
                      1.0f, 1.0f};
  DrawQuad(texture, placement, quad, ToSdl(image.color));
}

void SdlRenderBackend::DrawText(const Text& text) {
  if (text.text.empty() || text.color.a <= 0.0f) return;
  const float pixelsPerUnit = viewport_.scale();
  // Rendered at the label's own size; the object's scale only stretches the
  // quad, so a label that pulses is not rendered again every frame.
  const auto pixels = [&](float units) {
    return static_cast<int>(std::lround(units * pixelsPerUnit));
  };
  // The lookup goes by whole output pixels: at 1.5 pixels per unit, a font size of 20 asks for 30.
  // A resize that changes the viewport scale can thus ask for a different label.
  const TextRenderer::Label* label = texts_->Find(
      text.text,
      {pixels(text.fontSize), text.bold, text.align, pixels(text.size.x), pixels(text.size.y)});
  if (!label) return;
  const Placement placement = PlacementOf(text.transform());
  // Back to canvas units, undoing the viewport scale that DrawQuad will apply again.
  const Vec2 drawn{static_cast<float>(label->width) / pixelsPerUnit,
                   static_cast<float>(label->height) / pixelsPerUnit};
  if (placement.scale == 0.0f || !OnScreen(placement, drawn)) return;

  // The drawn label is placed within the text's box. With a box 200 wide and a label 80 wide, the
  // left edge is at -40 centred, -100 aligned left and 20 aligned right.
  float left = -drawn.x * 0.5f;
  if (text.align == Text::Align::Left) left = -text.size.x * 0.5f;
  if (text.align == Text::Align::Right) left = text.size.x * 0.5f - drawn.x;
  const Quad quad{left, -drawn.y * 0.5f, left + drawn.x, drawn.y * 0.5f, 0.0f, 0.0f, 1.0f, 1.0f};
  const float offset = text.fontSize * kShadowOffset;
  const Quad shadow{quad.left + offset,
                    quad.bottom - offset,
                    quad.right + offset,
                    quad.top - offset,
                    0.0f,
                    0.0f,
                    1.0f,
                    1.0f};
  // The shadow goes first so that the label covers it. It fades with the text: an alpha of 0.5
  // gives the shadow 0.35.
  DrawQuad(label->texture, placement, shadow,
           ToSdl({0.0f, 0.0f, 0.0f, text.color.a * kShadowAlpha}));
  DrawQuad(label->texture, placement, quad, ToSdl(text.color));
}

// The edges are rounded and the size is their difference. Edges at 10.4 and 20.6 become 10 and 21,
// a width of 11; rounding the width of 10.2 by itself would end the clip a pixel short.
void SdlRenderBackend::SetClip(Vec2 centre, Vec2 size) {
  const Vec2 a = viewport_.CanvasToPixel(centre + Vec2{-size.x, size.y} * 0.5f);
  const Vec2 b = viewport_.CanvasToPixel(centre + Vec2{size.x, -size.y} * 0.5f);
  const int left = static_cast<int>(std::lround(std::min(a.x, b.x)));
  const int top = static_cast<int>(std::lround(std::min(a.y, b.y)));
  const SDL_Rect clip{left, top, static_cast<int>(std::lround(std::max(a.x, b.x))) - left,
                      static_cast<int>(std::lround(std::max(a.y, b.y))) - top};
  sdl_.RenderSetClipRect(renderer_, &clip);
}

void SdlRenderBackend::ClearClip() { sdl_.RenderSetClipRect(renderer_, nullptr); }

// Covers whatever images left outside the canvas. A clip still set would cut the bars too, so
// clips have to be cleared before EndFrame.
void SdlRenderBackend::DrawBars() {
  const CanvasViewport::Rect canvas = viewport_.canvasRect();
  const int width = viewport_.outputWidth(), height = viewport_.outputHeight();
  const int left = static_cast<int>(std::lround(canvas.x));
  const int right = static_cast<int>(std::lround(canvas.x + canvas.width));
  const int top = static_cast<int>(std::lround(canvas.y));
  const int bottom = static_cast<int>(std::lround(canvas.y + canvas.height));
  // Left, right, top and bottom. A side without a margin gives an empty bar, which is skipped
  // below.
  const SDL_Rect bars[4] = {{0, 0, left, height},
                            {right, 0, width - right, height},
                            {0, 0, width, top},
                            {0, bottom, width, height - bottom}};
  sdl_.SetRenderDrawColor(renderer_, kBars.r, kBars.g, kBars.b, kBars.a);
  for (const SDL_Rect& bar : bars)
    if (bar.w > 0 && bar.h > 0) sdl_.RenderFillRect(renderer_, &bar);
}

void SdlRenderBackend::EndFrame() {
  DrawBars();
  sprites_->EndFrame();
  texts_->EndFrame();
  if (surface_) {
    // SDL may hold draw commands back in a batch; the surface has the finished picture only after
    // this flush. There is no window to present to.
    sdl_.RenderFlush(renderer_);
    return;
  }
  if (frame_) {
    // The finished frame is copied to the window and stays in frame_, since the window's own
    // buffer cannot be relied on after it is presented.
    sdl_.SetRenderTarget(renderer_, nullptr);
    sdl_.RenderCopy(renderer_, frame_, nullptr, nullptr);
  }
  sdl_.RenderPresent(renderer_);
}

bool SdlRenderBackend::SaveScreenshot(const std::string& path) {
  if (!surface_ && !frame_) {
    Debug::LogError("SdlRenderBackend: this window keeps no frame to save as " + path +
                    ": its frames go straight to the screen");
    return false;
  }
  const int width = viewport_.outputWidth(), height = viewport_.outputHeight();
  SDL_Surface* shot = sdl_.CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
  if (!shot) {
    Debug::LogError(std::string("SdlRenderBackend: no memory for a screenshot: ") +
                    sdl_.GetError());
    return false;
  }
  // Pixels are read from the current target, and EndFrame left that at the window. The window is
  // made the target again afterwards, whether or not the read worked.
  if (frame_) sdl_.SetRenderTarget(renderer_, frame_);
  const bool read = sdl_.RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels,
                                          shot->pitch) == 0;
  if (frame_) sdl_.SetRenderTarget(renderer_, nullptr);
  if (!read)
    Debug::LogError("SdlRenderBackend: cannot read the frame for " + path + ": " + sdl_.GetError());
  // A failed read writes no file, and the surface is freed either way.
  const bool saved = read && WritePng(path, shot);
  sdl_.FreeSurface(shot);
  return saved;
}

// Window sizes are in points, which on a high-density display cover several pixels. With 800
// points over 1600 pixels, point 10 becomes pixel 21. Offscreen, or with a window size of zero,
// the factor stays one.
Vec2 SdlRenderBackend::WindowToCanvas(int windowX, int windowY) const {
  float toPixelsX = 1.0f, toPixelsY = 1.0f;
  if (window_) {
    int width = 0, height = 0;
    sdl_.GetWindowSize(window_, &width, &height);
    if (width > 0 && height > 0) {
      toPixelsX = static_cast<float>(viewport_.outputWidth()) / static_cast<float>(width);
      toPixelsY = static_cast<float>(viewport_.outputHeight()) / static_cast<float>(height);
    }
  }
  // A pointer at a window point means the middle of that point.
  return viewport_.PixelToCanvas({(static_cast<float>(windowX) + 0.5f) * toPixelsX,
                                  (static_cast<float>(windowY) + 0.5f) * toPixelsY});
}

// Offscreen frames are always wanted; a minimised or hidden window has no one to see them.
bool SdlRenderBackend::draws() const {
  return !window_ || !(sdl_.GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

// The flags say what the window is now, whoever made it so (a window manager
// may put it in full screen itself); a window maximised before comes back so.
void SdlRenderBackend::ToggleFullscreen() {
  if (!window_) return;
  const Uint32 flags = sdl_.GetWindowFlags(window_);
  const bool full = (flags & SDL_WINDOW_FULLSCREEN) != 0;
  // Noted only on the way in, because on the way out the flags describe the full-screen window.
  if (!full) maximisedBeforeFullscreen_ = (flags & SDL_WINDOW_MAXIMIZED) != 0;
  if (sdl_.SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    Debug::LogWarning(std::string("SdlRenderBackend: cannot switch full screen: ") +
                      sdl_.GetError());
    return;
  }
  // Reached only once the switch has succeeded, so a failed one leaves the window as it is.
  if (full && maximisedBeforeFullscreen_) sdl_.MaximizeWindow(window_);
}

}  // namespace spindrop
