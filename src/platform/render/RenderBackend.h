#pragma once

#include <string>

#include "platform/common/Vec2.h"

namespace spindrop {

class Image;
class Text;

// Draws one frame of images and labels, back to front. Positions are canvas
// units; the backend maps the canvas into its output.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void BeginFrame() = 0;
  virtual void DrawImage(const Image& image) = 0;
  virtual void DrawText(const Text& text) = 0;
  // What is drawn next shows only inside this canvas rectangle, until cleared.
  virtual void SetClip(Vec2 /*centre*/, Vec2 /*size*/) {}
  virtual void ClearClip() {}
  virtual void EndFrame() = 0;
  // Writes the last frame as a PNG; false when this backend cannot.
  virtual bool SaveScreenshot(const std::string& path) = 0;
  // False for a backend with no output: the frame is not walked at all.
  virtual bool draws() const { return true; }
};

// Draws nothing (headless runs without screenshots).
class NullRenderBackend : public RenderBackend {
 public:
  void BeginFrame() override {}
  void DrawImage(const Image&) override {}
  void DrawText(const Text&) override {}
  void EndFrame() override {}
  bool SaveScreenshot(const std::string&) override { return false; }
  bool draws() const override { return false; }
};

}  // namespace spindrop
