#include "platform/render/DeferredRenderBackend.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace spindrop {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Notes what it was asked to do.
class NotingBackend : public RenderBackend {
 public:
  explicit NotingBackend(std::vector<std::string>& calls) : calls_(calls) {}
  void BeginFrame() override { calls_.push_back("begin"); }
  void DrawImage(const Image&) override { calls_.push_back("image"); }
  void DrawText(const Text&) override { calls_.push_back("text"); }
  void EndFrame() override { calls_.push_back("end"); }
  bool SaveScreenshot(const std::string& path) override {
    calls_.push_back("save " + path);
    return true;
  }
  // Differs from the true that the deferred backend answers before it has a backend, so a test can
  // tell whose answer it gets.
  bool draws() const override { return false; }

 private:
  // Held by reference because the backend itself is handed over in a unique_ptr; the list must
  // outlive it, so tests declare it first.
  std::vector<std::string>& calls_;
};

TEST(DeferredRenderBackendTest, MakesItsBackendOnceAtTheFirstFrameAndPassesEverythingOn) {
  std::vector<std::string> calls;
  int made = 0;
  DeferredRenderBackend deferred([&]() -> std::unique_ptr<RenderBackend> {
    ++made;
    return std::make_unique<NotingBackend>(calls);
  });
  EXPECT_TRUE(deferred.draws());  // it cannot tell before the backend is made
  EXPECT_EQ(made, 0);

  deferred.BeginFrame();
  deferred.EndFrame();
  EXPECT_TRUE(deferred.SaveScreenshot("a.png"));
  EXPECT_EQ(made, 1);
  EXPECT_THAT(calls, ElementsAre("begin", "end", "save a.png"));
  EXPECT_FALSE(deferred.draws());  // now the made backend answers
}

TEST(DeferredRenderBackendTest, APictureAskedForFirstMakesTheBackend) {
  std::vector<std::string> calls;
  DeferredRenderBackend deferred([&] { return std::make_unique<NotingBackend>(calls); });
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_TRUE(deferred.SaveScreenshot("first.png"));
  EXPECT_THAT(calls, ElementsAre("save first.png"));
}

}  // namespace
}  // namespace spindrop
