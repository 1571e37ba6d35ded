/*
 * Draws small scenes through the real SDL backend and checks single output pixels, since a wrong
 * scale, flip, blend or clip shows up as a wrong colour at a known place. Offscreen tests build a
 * scene in Load, run Frames and then read the renderer back; the window tests look at the window's
 * own surface instead. Canvas points have their origin in the centre with y up, so at 540 x 960 a
 * point (x, y) lands on pixel (270 + x / 2, 480 - y / 2), and the numbers in the tests follow from
 * that. The engine owns the backend, and the fixtures keep a plain pointer to it for reading
 * pixels and saving screenshots.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/EngineFixture.h"
#include "platform/TempDir.h"
#include "platform/TestContent.h"
#include "platform/common/Log.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace spindrop::testing {
namespace {

using ::testing::HasSubstr;

struct Rgb8 {
  int r, g, b;
};

// Rounds each channel to the nearest 8-bit value, so 0.5 becomes 128. Alpha is dropped, because
// the checks compare finished, opaque output.
Rgb8 Expected(Color c) {
  return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
          static_cast<int>(std::lround(c.b * 255))};
}

// The tolerance holds for each channel on its own and is inclusive. The default of 3 absorbs
// rounding in scaling and blending; callers pass more to accept soft letter edges, or to demand a
// clear difference when they expect false.
bool Near(Rgb8 a, Rgb8 b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// Also the expected colour inside the canvas wherever nothing was drawn, so tests use it to mean
// "empty" as well as "bar".
const Rgb8 kBars = Expected(SdlRenderBackend::kBarColour);
const Rgb8 kRed{255, 0, 0};
const Rgb8 kWhite{255, 255, 255};

// An engine drawing offscreen at 540 x 960 (half the canvas) unless a test
// asks for another output.
class SdlRenderBackendTest : public EngineTest {
 protected:
  void SetUp() override { UseOutput(540, 960); }

  // The pointer is taken before the move, as the unique_ptr is empty afterwards. Calling this
  // again replaces the backend and refreshes the pointer, so a test should do it before it loads a
  // scene or reads pixels.
  void UseOutput(int width, int height) {
    auto made = SdlRenderBackend::CreateOffscreen(testing::TestSprites(), width, height);
    backend = made.get();
    engine.SetRenderBackend(std::move(made));
  }

  // An empty sprite name gives a plain rectangle in the given colour. The returned reference lets
  // a test change the fill, rotation or parent before the first frame.
  Image& AddImage(Scene& s, const std::string& sprite, Vec2 position, Vec2 size,
                  Color color = {1, 0, 0, 1}) {
    GameObject& object = s.CreateObject("Image");
    object.transform().SetLocalPosition(position);
    Image& image = object.AddComponent<Image>();
    image.sprite = sprite;
    image.size = size;
    image.color = color;
    return image;
  }

  Text& AddLabel(Scene& s, const std::string& text, Vec2 position,
                 Text::Align align = Text::Align::Center) {
    GameObject& object = s.CreateObject("Label");
    object.transform().SetLocalPosition(position);
    Text& label = object.AddComponent<Text>();
    label.text = text;
    label.fontSize = 100.0f;
    label.bold = true;
    label.align = align;
    // In output pixels the box is 400 x 60, so a label at x = 0 spans columns 70 to 470 whatever
    // its alignment.
    label.size = {800.0f, 120.0f};
    return label;
  }

  // One frame, then the colour of an output pixel.
  Rgb8 At(int x, int y) const {
    Uint8 rgba[4] = {};
    const SDL_Rect one{x, y, 1, 1};
    // RGBA32 means the bytes lie in the order r, g, b, a on either endianness, so they can be
    // picked by index. The pitch is 4 because the area is one pixel wide.
    SDL_RenderReadPixels(backend->renderer(), &one, SDL_PIXELFORMAT_RGBA32, rgba, 4);
    return {rgba[0], rgba[1], rgba[2]};
  }

  // How many pixels of a block are near white.
  int BrightIn(int x0, int y0, int x1, int y1) const {
    int bright = 0;
    // The upper bounds are exclusive. With a tolerance of 60 a pixel counts once all three
    // channels reach 195, which takes in part of the smoothed letter edges.
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) bright += Near(At(x, y), kWhite, 60);
    return bright;
  }

  SdlRenderBackend* backend = nullptr;
};

TEST_F(SdlRenderBackendTest, DrawsAnImageAndALabelWhereTheyAreAndNothingElsewhere) {
  Load([&](Scene& s) {
    AddImage(s, "", {-200.0f, 400.0f}, {200.0f, 200.0f});
    AddLabel(s, "HELLO", {0.0f, -400.0f}).color = Color::White();
  });
  Frames(1);
  // The image: 100 pixels square around (170, 280).
  EXPECT_TRUE(Near(At(170, 280), kRed));
  // The square covers columns 120 to 220 and rows 230 to 330, so these two points sit just inside
  // opposite corners and the next one lies 5 pixels past the right edge. Together they pin down
  // size as well as position.
  EXPECT_TRUE(Near(At(122, 232), kRed));
  EXPECT_TRUE(Near(At(217, 327), kRed));
  EXPECT_TRUE(Near(At(225, 280), kBars));
  // The label: white letters about (270, 680).
  EXPECT_GT(BrightIn(190, 655, 350, 705), 300);
  // The first element names std::pair so that the list's type can be deduced; the others can then
  // be bare braces.
  for (const auto& [x, y] : {std::pair{10, 10}, {400, 300}, {270, 480}, {270, 900}, {530, 950}})
    EXPECT_TRUE(Near(At(x, y), kBars)) << x << ", " << y;
}

TEST_F(SdlRenderBackendTest, DrawsAPictureWithClearCorners) {
  Load([&](Scene& s) { AddImage(s, "disc", {}, {240.0f, 240.0f}, Color::White()); });
  Frames(1);
  // The disc is 120 pixels across. A point 55 above the centre is within its radius of 60, while
  // one 57 left and 57 up is about 81 away: inside the image's square but outside the disc, so the
  // background must show through.
  EXPECT_FALSE(Near(At(270, 480), kBars, 10));
  EXPECT_FALSE(Near(At(270, 480 - 55), kBars, 10));
  EXPECT_TRUE(Near(At(270 - 57, 480 - 57), kBars));
}

TEST_F(SdlRenderBackendTest, FillsFromTheBottom) {
  Load([&](Scene& s) { AddImage(s, "", {}, {400.0f, 400.0f}, Color::White()).fillAmount = 0.5f; });
  Frames(1);
  // The whole image would cover rows 380 to 580. At half fill only rows 480 to 580 remain, so 530
  // is white and 430 is empty.
  EXPECT_TRUE(Near(At(270, 480 + 50), kWhite));
  EXPECT_TRUE(Near(At(270, 480 - 50), kBars));
}

TEST_F(SdlRenderBackendTest, TintsAndBlendsWithTheImagesColour) {
  Load([&](Scene& s) {
    AddImage(s, "", {-200.0f, 0.0f}, {100.0f, 100.0f}, {1.0f, 1.0f, 1.0f, 0.5f});
    AddImage(s, "", {200.0f, 0.0f}, {100.0f, 100.0f}, Color::Clear());
  });
  Frames(1);
  // White at half alpha over the background gives the mean of the two in each channel. The second
  // image has no alpha and must leave the background as it was.
  const Rgb8 half{(kBars.r + 255) / 2, (kBars.g + 255) / 2, (kBars.b + 255) / 2};
  EXPECT_TRUE(Near(At(170, 480), half));
  EXPECT_TRUE(Near(At(370, 480), kBars));
}

TEST_F(SdlRenderBackendTest, ATurnedPictureIsTintedAndFilledFromItsOwnBottom) {
  Load([&](Scene& s) {
    Image& image = AddImage(s, "frame", {}, {200.0f, 200.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    image.fillAmount = 0.5f;
    image.transform().SetLocalRotation(90.0f);  // its bottom faces right
  });
  Frames(1);
  // The picture spans 220 to 320 across and 430 to 530 down, and the turn puts its filled half at
  // columns 270 to 320. The first two points tell the filled half from the empty one; the last two
  // check that the fill keeps the full height, with row 440 inside and row 420 outside.
  EXPECT_TRUE(Near(At(270 + 25, 480), kRed));
  EXPECT_TRUE(Near(At(270 - 25, 480), kBars));
  EXPECT_TRUE(Near(At(270 + 25, 480 - 40), kRed));
  EXPECT_TRUE(Near(At(270 + 25, 480 - 60), kBars));
}

TEST_F(SdlRenderBackendTest, PaintsAPictureBeforeItFadesIn) {
  Image* backdrop = nullptr;
  Load([&](Scene& s) {
    backdrop = &AddImage(s, "backdrop", {}, {1080.0f, 1920.0f}, Color::Clear());
  });
  Frames(1);
  // The picture counts as painted although its alpha is zero. The count must stay at 1 once it
  // becomes visible, which shows that the work was not put off until the fade began.
  EXPECT_EQ(backend->sprites().paintedCount(), 1);
  EXPECT_TRUE(Near(At(270, 480), kBars));
  backdrop->SetAlpha(1.0f);
  Frames(1);
  EXPECT_EQ(backend->sprites().paintedCount(), 1);
  EXPECT_FALSE(Near(At(270, 480), kBars, 10));
}

// Position is where the centre ends up on the canvas, not the local position under the parent. The
// size is the image's own, before the parent's scale.
struct Placed {
  const char* name;
  Vec2 position;
  float rotation;
  float parentScale;
  Vec2 size;
  Vec2 inside, outside;  // canvas points
  const char* sprite = "";  // a picture turns by a copy in the software renderer, a colour does not
};

class PlacedImage : public SdlRenderBackendTest, public ::testing::WithParamInterface<Placed> {};

TEST_P(PlacedImage, CoversItsTurnedAndScaledRectangle) {
  const Placed& placed = GetParam();
  Load([&](Scene& s) {
    GameObject& parent = s.CreateObject("Parent");
    parent.transform().SetLocalScale(placed.parentScale);
    Image& image = AddImage(s, placed.sprite, {}, placed.size, Color::White());
    image.transform().SetParent(&parent.transform(), false);
    // Dividing by the parent's scale cancels it for the position, so only the size is scaled: with
    // 200 and scale 2 the local x is 100, which the parent brings back to 200.
    image.transform().SetLocalPosition(placed.position / placed.parentScale);
    image.transform().SetLocalRotation(placed.rotation);
  });
  Frames(1);
  const CanvasViewport& viewport = backend->viewport();
  const Vec2 inside = viewport.CanvasToPixel(placed.inside);
  const Vec2 outside = viewport.CanvasToPixel(placed.outside);
  EXPECT_TRUE(Near(At(static_cast<int>(inside.x), static_cast<int>(inside.y)), kWhite));
  EXPECT_TRUE(Near(At(static_cast<int>(outside.x), static_cast<int>(outside.y)), kBars));
}

// Each outside point would be covered if the placement were wrong in a likely way. Diagonal has
// (120, 120) about 170 along a bar of half length 200, while (120, -120) is as far off to the side
// and would be hit if the turn went the other way. In ScaledByParent, (240, 40) is covered only
// because 50 grows to 100. With a parent scale of -1 the bar must still rise to the right, so (61,
// 35) from its centre is inside.
INSTANTIATE_TEST_SUITE_P(
    Placements, PlacedImage,
    ::testing::Values(Placed{"Upright", {0, 0}, 0, 1, {400, 40}, {180, 0}, {0, 60}},
                      Placed{"Turned", {0, 0}, 90, 1, {400, 40}, {0, 180}, {180, 0}},
                      Placed{"Diagonal", {0, 0}, 45, 1, {400, 40}, {120, 120}, {120, -120}},
                      Placed{"ScaledByParent", {200, 0}, 0, 2, {50, 50}, {240, 40}, {260, 0}},
                      Placed{"OffCentre", {-300, 700}, 0, 1, {100, 100}, {-260, 740}, {-300, 600}},
                      Placed{"PictureTurned", {0, 0}, 90, 1, {400, 40}, {0, 180}, {180, 0}, "frame"},
                      Placed{"PictureDiagonal", {0, 0}, 45, 1, {400, 40}, {120, 120}, {120, -120},
                             "frame"},
                      Placed{"PictureTurnedOffCentre", {-200, 500}, 30, 2, {200, 20},
                             {-200 + 130, 500 + 75}, {-200 + 130, 500 - 75}, "frame"},
                      Placed{"PictureMirroredByParent", {100, 0}, 30, -1, {200, 20},
                             {100 + 61, 35}, {100 + 61, -35}, "frame"},
                      Placed{"MirroredByParent", {100, 0}, 30, -1, {200, 20}, {100 + 61, 35},
                             {100 + 61, -35}}),
    [](const auto& info) { return std::string(info.param.name); });

struct Aligned {
  const char* name;
  Text::Align align;
  int inkFrom, inkTo;  // output columns the letters stay within (box: 70 to 470)
};

class AlignedLabel : public SdlRenderBackendTest, public ::testing::WithParamInterface<Aligned> {};

TEST_P(AlignedLabel, SitsAtItsSideOfTheBox) {
  Load([&](Scene& s) { AddLabel(s, "MENU", {}, GetParam().align); });
  Frames(1);
  // Rows 455 to 505 lie within the label's box, which covers 450 to 510. The columns on both sides
  // must hold no bright pixel at all, apart from a gap of 4 left for soft edges.
  EXPECT_GT(BrightIn(GetParam().inkFrom, 455, GetParam().inkTo, 505), 200);
  EXPECT_EQ(BrightIn(0, 455, GetParam().inkFrom - 4, 505), 0);
  EXPECT_EQ(BrightIn(GetParam().inkTo + 4, 455, 540, 505), 0);
}

INSTANTIATE_TEST_SUITE_P(Alignments, AlignedLabel,
                         ::testing::Values(Aligned{"Left", Text::Align::Left, 70, 230},
                                           Aligned{"Center", Text::Align::Center, 190, 350},
                                           Aligned{"Right", Text::Align::Right, 310, 470}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlRenderBackendTest, KeepsBarsBesideTheCanvasInAWiderOutput) {
  UseOutput(800, 960);
  Load([&](Scene& s) { AddImage(s, "", {}, {3000.0f, 3000.0f}, Color::White()); });
  Frames(1);
  // The canvas keeps its shape and is 540 wide here, leaving (800 - 540) / 2 = 130 columns on each
  // side. The image is far wider than the output, so the bars stay visible only if drawing is
  // clipped to columns 130 to 670.
  EXPECT_TRUE(Near(At(50, 480), kBars));
  EXPECT_TRUE(Near(At(750, 480), kBars));
  EXPECT_TRUE(Near(At(135, 480), kWhite));
  EXPECT_TRUE(Near(At(665, 480), kWhite));
}

TEST_F(SdlRenderBackendTest, DrawsAPlaceholderForAnUnknownPictureAndLogsItOnce) {
  LogCapture log;
  Load([&](Scene& s) { AddImage(s, "no_such_picture", {}, {200.0f, 200.0f}, Color::White()); });
  // Several frames are run because the missing name is met again in each one, yet a single log
  // line is expected.
  Frames(3);
  EXPECT_FALSE(Near(At(270, 480), kBars, 10));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_THAT(log.lines()[0], HasSubstr("no_such_picture"));
}

TEST_F(SdlRenderBackendTest, SavesTheLastFrameAsAPng) {
  Load([&](Scene& s) { AddImage(s, "", {-200.0f, 400.0f}, {200.0f, 200.0f}); });
  Frames(2);
  TempDir folder;
  ASSERT_TRUE(backend->SaveScreenshot(folder.File("frame.png")));
  SDL_Surface* loaded = IMG_Load(folder.File("frame.png").c_str());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->w, 540);
  EXPECT_EQ(loaded->h, 960);
  // Converted first, so that the four-byte pixel arithmetic below holds whatever format the file
  // loads in. Rows are stepped by pitch, since they may be padded.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  const Uint8* pixel = static_cast<const Uint8*>(rgba->pixels) + 280 * rgba->pitch + 170 * 4;
  EXPECT_TRUE(Near({pixel[0], pixel[1], pixel[2]}, kRed));
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);
}

TEST_F(SdlRenderBackendTest, SayWhyAScreenshotCannotBeWritten) {
  Frames(1);
  // Starts after the frame, so the one line counted can only come from the failed save.
  LogCapture log;
  EXPECT_FALSE(backend->SaveScreenshot("/nonexistent-folder/frame.png"));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_THAT(log.lines()[0], HasSubstr("/nonexistent-folder/frame.png"));
}

TEST_F(SdlRenderBackendTest, MapsPointerPositionsToTheCanvas) {
  // Positions map from the middle of a pixel: column 269 gives (269.5 - 270) * 2 = -1 and row 479
  // gives (480 - 479.5) * 2 = 1. This is why the corner comes out at -539 and -959 rather than
  // -540 and -960.
  const Vec2 centre = backend->WindowToCanvas(269, 479);
  EXPECT_NEAR(centre.x, -1.0f, 1e-3);
  EXPECT_NEAR(centre.y, 1.0f, 1e-3);
  const Vec2 corner = backend->WindowToCanvas(0, 959);
  EXPECT_NEAR(corner.x, -539.0f, 1e-3);
  EXPECT_NEAR(corner.y, -959.0f, 1e-3);
}

// A shown window on SDL's dummy display, which draws in software.
class WindowBackendTest : public EngineTest {
 protected:
  void SetUp() override {
    // Must be set before the window is created, because SDL reads the hint when its video system
    // starts.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    const LogCapture quiet;  // the dummy display has no accelerated renderer
    auto made = SdlRenderBackend::CreateWindowed("test", /*vsync=*/false, WindowDrawing::Automatic,
                                             testing::TestSprites());
    backend = made.get();
    engine.SetRenderBackend(std::move(made));
    SDL_ShowWindow(backend->window());
    Load([&](Scene& s) {
      GameObject& object = s.CreateObject("Image");
      object.transform().SetLocalPosition({-200.0f, 400.0f});
      Image& image = object.AddComponent<Image>();
      image.size = {200.0f, 200.0f};
      image.color = {1, 0, 0, 1};
    });
  }
  void TearDown() override {
    // The backend goes before the hint is reset, so the window lives entirely under the dummy
    // driver and later tests find the hint as it was. The fixture's pointer must not be used after
    // this.
    engine.SetRenderBackend(nullptr);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }

  // What the window shows, as 8-bit RGBA pixels.
  SDL_Surface* Shown() const {
    // The window's surface belongs to SDL and is not freed here; the converted copy belongs to the
    // caller, who must free it.
    return SDL_ConvertSurfaceFormat(SDL_GetWindowSurface(backend->window()),
                                    SDL_PIXELFORMAT_RGBA32, 0);
  }
  static Rgb8 Pixel(const SDL_Surface* rgba, int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }

  TempDir folder;
  SdlRenderBackend* backend = nullptr;
};

TEST_F(WindowBackendTest, DrawsStraightToTheWindowAndKeepsNoFrameForAScreenshot) {
  Frames(1);
  SDL_Surface* shown = Shown();
  EXPECT_TRUE(Near(Pixel(shown, 170, 280), kRed));
  EXPECT_TRUE(Near(Pixel(shown, 400, 300), kBars));
  SDL_FreeSurface(shown);

  LogCapture log;
  EXPECT_FALSE(backend->SaveScreenshot(folder.File("frame.png")));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_THAT(log.lines()[0], HasSubstr("straight to the screen"));
}

// The kept frame is the one the window shows, pixel for pixel, and it follows
// a resized window; once frames are no longer kept there is none to save.
TEST_F(WindowBackendTest, AWindowKeepingItsFramesSavesTheOneItShows) {
  // The canvas stays 540 wide in the 600 wide window, so it begins 30 pixels in. That moves the
  // image's centre from column 170 to 200, where it is looked for below.
  backend->KeepFramesForScreenshots(true);
  SDL_SetWindowSize(backend->window(), 600, 960);
  Frames(2);
  ASSERT_TRUE(backend->SaveScreenshot(folder.File("frame.png")));
  SDL_Surface* loaded = IMG_Load(folder.File("frame.png").c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* saved = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_Surface* shown = Shown();
  // Equal sizes are asserted before the comparison, as the loop uses the saved picture's bounds to
  // read both surfaces.
  ASSERT_EQ(saved->w, 600);
  ASSERT_EQ(shown->w, 600);
  ASSERT_EQ(saved->h, shown->h);
  EXPECT_TRUE(Near(Pixel(shown, 200, 280), kRed));
  int differing = 0;
  for (int y = 0; y < saved->h; ++y)
    for (int x = 0; x < saved->w; ++x) {
      const Rgb8 a = Pixel(saved, x, y), b = Pixel(shown, x, y);
      // Compared exactly, without Near: the saved picture has to be the shown one, not merely look
      // like it. Alpha is left out.
      differing += a.r != b.r || a.g != b.g || a.b != b.b;
    }
  EXPECT_EQ(differing, 0);
  SDL_FreeSurface(shown);
  SDL_FreeSurface(saved);
  SDL_FreeSurface(loaded);

  backend->KeepFramesForScreenshots(false);
  Frames(1);
  const LogCapture quiet;
  EXPECT_FALSE(backend->SaveScreenshot(folder.File("again.png")));
}

// SDL's dummy display has no accelerated renderer: asked for one, the window
// says so and draws in software; asked for software, it goes straight there.
TEST(WindowDrawingChoiceTest, SoftwareIsDrawnWithOrWithoutTryingTheAcceleratedRenderer) {
  struct Case {
    WindowDrawing asked;
    bool warns;
  };
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  // Both choices end in the software renderer, so only the warning shows whether the accelerated
  // one was tried. No engine is involved: each backend is destroyed at the end of its pass, before
  // the hint is reset.
  for (const Case& c : {Case{WindowDrawing::Accelerated, true}, Case{WindowDrawing::Software, false}}) {
    const LogCapture log;
    auto made = SdlRenderBackend::CreateWindowed("test", /*vsync=*/false, c.asked, TestSprites());
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(made->renderer(), &info), 0);
    EXPECT_STREQ(info.name, "software");
    const bool warned = std::any_of(log.lines().begin(), log.lines().end(), [](const auto& line) {
      return line.find("no accelerated renderer") != std::string::npos;
    });
    EXPECT_EQ(warned, c.warns) << static_cast<int>(c.asked);
  }
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace
}  // namespace spindrop::testing
