#pragma once

#include <memory>
#include <string>

#include "platform/common/Vec2.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/WindowDrawing.h"
#include "platform/ui/CanvasViewport.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Color;

namespace spindrop {

struct SdlFunctions;
class Transform;

// Draws the canvas with SDL2, at the output's own resolution: straight into a
// window, or offscreen into memory with SDL's software renderer (headless runs
// and screenshots, no display needed). Pictures come from a SpriteLibrary painting
// the program's catalogue, and labels from a TextRenderer, each made the first
// time it is drawn.
class SdlRenderBackend : public RenderBackend {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;
  // The bars beside the canvas, and whatever the canvas leaves uncovered.
  static constexpr Color kBarColour{10.0f / 255.0f, 11.0f / 255.0f, 24.0f / 255.0f, 1.0f};

  // Opens a window of its own, hidden until the caller has placed and shown
  // it: resizable, portrait, high-DPI aware, drawn as asked (Automatic:
  // see ResolveWindowDrawing). Starts SDL's video for as long as the backend
  // lives. Throws std::runtime_error when no window or renderer can be made
  // (no display, or no SDL library to load, for two).
  static std::unique_ptr<SdlRenderBackend> CreateWindowed(const std::string& title, bool vsync,
                                                          WindowDrawing drawing,
                                                          SpriteCatalog sprites,
                                                          int width = kDefaultWidth,
                                                          int height = kDefaultHeight);
  // Draws into memory; needs neither a display nor SDL_Init. Throws
  // std::runtime_error when SDL cannot be loaded or cannot make the surface
  // or renderer.
  static std::unique_ptr<SdlRenderBackend> CreateOffscreen(SpriteCatalog sprites,
                                                           int width = kDefaultWidth,
                                                           int height = kDefaultHeight);

  ~SdlRenderBackend() override;
  SdlRenderBackend(const SdlRenderBackend&) = delete;
  SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

  void BeginFrame() override;
  void DrawImage(const Image& image) override;
  void DrawText(const Text& text) override;
  void SetClip(Vec2 centre, Vec2 size) override;
  void ClearClip() override;
  void EndFrame() override;
  // Nothing is drawn while the window is minimised or hidden.
  bool draws() const override;
  // Writes the last finished frame as an opaque PNG. A window has it only
  // while it keeps its frames.
  bool SaveScreenshot(const std::string& path) override;
  // Window mode: whether each frame is kept for a screenshot. A kept frame is
  // drawn into a texture of the output's size and copied to the window; by
  // default frames go straight to the window and nothing is read back.
  void KeepFramesForScreenshots(bool keep);

  // Where a pointer at window coordinates (SDL's mouse and touch events, in
  // window points) falls on the canvas. Offscreen, window points are pixels.
  Vec2 WindowToCanvas(int windowX, int windowY) const;
  // Switches the window between full screen and windowed (the F11 key); a
  // window maximised before full screen is maximised again after it.
  void ToggleFullscreen();

  const CanvasViewport& viewport() const { return viewport_; }
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  SpriteLibrary& sprites() { return *sprites_; }
  TextRenderer& texts() { return *texts_; }

 private:
  // An object's placement on the canvas, worked out once per draw.
  struct Placement {
    Vec2 position;
    float cos;
    float sin;
    float scale;
  };
  // A rectangle in the object's own canvas units, y up, and the part of the
  // texture it shows (0 to 1, v down).
  struct Quad {
    float left, bottom, right, top;
    float u0, v0, u1, v1;
  };

  SdlRenderBackend(SpriteCatalog sprites, SDL_Window* window, SDL_Surface* surface,
                   SDL_Renderer* renderer);
  static SDL_Renderer* MakeWindowRenderer(SDL_Window* window, bool vsync, WindowDrawing drawing);
  static SDL_Renderer* MakeSoftwareWindowRenderer(SDL_Window* window);
  static Placement PlacementOf(const Transform& transform);
  void UpdateOutputSize();
  void MakeFrameTexture();
  bool OnScreen(const Placement& placement, Vec2 halfSize) const;
  void DrawQuad(SDL_Texture* texture, const Placement& placement, const Quad& quad,
                const SDL_Color& colour);
  // A turned picture as a turned copy: SDL's software renderer rotates a
  // copy several times faster than it fills the same two triangles.
  void CopyTurned(SDL_Texture* texture, const Placement& placement, const Quad& quad,
                  const SDL_Color& colour);
  void DrawBars();

  const SdlFunctions& sdl_;
  SDL_Window* window_;
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  SDL_Texture* frame_ = nullptr;  // window mode: the frame, while frames are kept
  bool keepFrames_ = false;
  bool sized_ = false;            // window mode: the output's size taken once
  bool maximisedBeforeFullscreen_ = false;
  bool software_ = false;         // SDL's software renderer draws the frames
  CanvasViewport viewport_{kDefaultWidth, kDefaultHeight};
  std::unique_ptr<SpriteLibrary> sprites_;
  std::unique_ptr<TextRenderer> texts_;
};

}  // namespace spindrop
