/*
 * Checks how the choice between accelerated and software window drawing is read from a word,
 * resolved, and worked out from the machine. The driver tests use a temporary folder in place of
 * the system's device folder and set Mesa's environment variables themselves, so the result
 * doesn't depend on the computer running them.
 */
#include "platform/render/WindowDrawing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/ScopedEnv.h"
#include "platform/TempDir.h"

namespace spindrop {
namespace {

TEST(WindowDrawingTest, ReadsTheFlagsWords) {
  EXPECT_EQ(ParseWindowDrawing("auto"), WindowDrawing::Automatic);
  EXPECT_EQ(ParseWindowDrawing("gl"), WindowDrawing::Accelerated);
  EXPECT_EQ(ParseWindowDrawing("software"), WindowDrawing::Software);
  // Words are matched with their case, and an unknown or empty one gives no value rather than a
  // default.
  EXPECT_EQ(ParseWindowDrawing("Software"), std::nullopt);
  EXPECT_EQ(ParseWindowDrawing(""), std::nullopt);
}

TEST(WindowDrawingTest, AnExplicitChoiceIsKept) {
  EXPECT_EQ(ResolveWindowDrawing(WindowDrawing::Accelerated), WindowDrawing::Accelerated);
  EXPECT_EQ(ResolveWindowDrawing(WindowDrawing::Software), WindowDrawing::Software);
}

class GraphicsDriverTest : public ::testing::Test {
 protected:
  // An empty ordinary file is enough to pass for a device node. The temporary stream closes at the
  // end of the statement, so the file exists before the next check.
  void AddDevice(const std::string& name) { std::ofstream(folder() / name) << ""; }
  std::filesystem::path folder() const { return devices.path(); }

  TempDir devices;
  // Null for both variables keeps the machine's own settings out of the tests that don't set them.
  ScopedEnv always{"LIBGL_ALWAYS_SOFTWARE", nullptr};
  ScopedEnv gallium{"GALLIUM_DRIVER", nullptr};
};

TEST_F(GraphicsDriverTest, NoDeviceToDrawWithMeansSoftware) {
  EXPECT_TRUE(GraphicsDriverIsSoftware(folder()));
  EXPECT_TRUE(GraphicsDriverIsSoftware(folder() / "missing"));
  AddDevice("controlD64");  // not one that draws
  EXPECT_TRUE(GraphicsDriverIsSoftware(folder()));
}

TEST_F(GraphicsDriverTest, AnOpenableRenderOrCardNodeMeansAGraphicsDevice) {
  for (const char* node : {"renderD128", "card0"}) {
    // A new folder for each name, so the first node can't answer for the second.
    const TempDir other;
    const std::filesystem::path nodes = other.path();
    std::ofstream(nodes / node) << "";
    EXPECT_FALSE(GraphicsDriverIsSoftware(nodes)) << node;
  }
}

TEST_F(GraphicsDriverTest, MesaToldToDrawInSoftwareWinsOverADevice) {
  AddDevice("renderD128");
  {
    // Each block ends the life of its override before the next case begins, so the settings don't
    // add up.
    const ScopedEnv forced("LIBGL_ALWAYS_SOFTWARE", "1");
    EXPECT_TRUE(GraphicsDriverIsSoftware(folder()));
  }
  {
    const ScopedEnv notForced("LIBGL_ALWAYS_SOFTWARE", "0");
    EXPECT_FALSE(GraphicsDriverIsSoftware(folder()));
  }
  {
    // llvmpipe is Mesa's software rasterizer, while radeonsi below drives real hardware.
    const ScopedEnv llvmpipe("GALLIUM_DRIVER", "llvmpipe");
    EXPECT_TRUE(GraphicsDriverIsSoftware(folder()));
  }
  {
    const ScopedEnv hardware("GALLIUM_DRIVER", "radeonsi");
    EXPECT_FALSE(GraphicsDriverIsSoftware(folder()));
  }
}

}  // namespace
}  // namespace spindrop
