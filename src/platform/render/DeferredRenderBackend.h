#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/render/RenderBackend.h"

namespace spindrop {

// A backend made the first time a frame is drawn or a picture saved, by the
// maker it was given: a run that may take pictures but takes none never
// starts a renderer, nor loads the libraries behind one. Until then it counts
// as one that draws.
class DeferredRenderBackend : public RenderBackend {
 public:
  using Maker = std::function<std::unique_ptr<RenderBackend>()>;
  explicit DeferredRenderBackend(Maker make) : make_(std::move(make)) {}

  void BeginFrame() override { Made().BeginFrame(); }
  void DrawImage(const Image& image) override { Made().DrawImage(image); }
  void DrawText(const Text& text) override { Made().DrawText(text); }
  void SetClip(Vec2 centre, Vec2 size) override { Made().SetClip(centre, size); }
  void ClearClip() override { Made().ClearClip(); }
  void EndFrame() override { Made().EndFrame(); }
  bool SaveScreenshot(const std::string& path) override { return Made().SaveScreenshot(path); }
  bool draws() const override { return !made_ || made_->draws(); }

 private:
  RenderBackend& Made();

  Maker make_;
  std::unique_ptr<RenderBackend> made_;
};

}  // namespace spindrop
