#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/Text.h"

namespace spindrop::testing {

// A renderer that notes the frames it draws and, for every picture saved,
// the frame it shows and the labels in it.
class FrameRecorder : public RenderBackend {
 public:
  struct Picture {
    std::int64_t frame;
    std::vector<std::string> labels;
    bool operator==(const Picture&) const = default;
  };

  explicit FrameRecorder(const Engine& engine) : engine_(engine) {}

  void BeginFrame() override {
    drawn.push_back(engine_.clock().frameCount);
    labels_.clear();
  }
  void DrawImage(const Image&) override {}
  void DrawText(const Text& text) override { labels_.push_back(text.text); }
  void EndFrame() override {}
  bool SaveScreenshot(const std::string&) override {
    pictures.push_back({drawn.empty() ? -1 : drawn.back(), labels_});
    return true;
  }

  std::vector<std::int64_t> drawn;
  std::vector<Picture> pictures;

 private:
  const Engine& engine_;
  std::vector<std::string> labels_;
};

}  // namespace spindrop::testing
