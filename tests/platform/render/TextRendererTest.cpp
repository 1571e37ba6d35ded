/*
 * Checks how text becomes label textures: when a label is reused, how a text is fitted to its box,
 * and when unused labels go. The fixture's Find fills in a style and asks the TextRenderer, which
 * returns a stored label or renders one. renderedCount adds up renderings and doesn't fall when
 * labels are freed, so it tells reuse from rendering again. Most fitting tests compare a label in
 * a tight box with the same text in a box 5000 wide.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>

#include "platform/SoftwareRenderer.h"
#include "platform/render/TextRenderer.h"

namespace spindrop {
namespace {

class TextRendererTest : public ::testing::Test {
 protected:
  // The defaults give a roomy box, so a test names just the values it varies.
  const TextRenderer::Label* Find(const std::string& text, int size = 40, bool bold = false,
                                  int boxWidth = 1000, int boxHeight = 400) {
    return texts.Find(text, {size, bold, Text::Align::Center, boxWidth, boxHeight});
  }

  testing::SoftwareRenderer renderer;
  TextRenderer texts{renderer.get()};
};

TEST_F(TextRendererTest, RendersALabelOnceWhileItsTextSizeAndStyleStay) {
  const TextRenderer::Label* first = Find("SCORE 12");
  ASSERT_NE(first, nullptr);
  for (int frame = 0; frame < 500; ++frame) {
    // The same pointer must come back each frame. Finding the label before EndFrame counts as use;
    // 500 frames without it would free the label.
    EXPECT_EQ(Find("SCORE 12"), first);
    texts.EndFrame();
  }
  EXPECT_EQ(texts.renderedCount(), 1);
  int width = 0, height = 0;
  SDL_QueryTexture(first->texture, nullptr, nullptr, &width, &height);
  EXPECT_EQ(width, first->width);
  EXPECT_EQ(height, first->height);
}

TEST_F(TextRendererTest, EachTextSizeAndStyleIsItsOwnLabel) {
  const TextRenderer::Label* regular = Find("PLAY");
  const TextRenderer::Label* bold = Find("PLAY", 40, true);
  const TextRenderer::Label* larger = Find("PLAY", 80);
  const TextRenderer::Label* other = Find("PLAY!");
  ASSERT_TRUE(regular && bold && larger && other);
  EXPECT_EQ(texts.renderedCount(), 4);
  EXPECT_GT(bold->width, regular->width);
  // Twice the font size should give about twice the height; one and a half times leaves room for
  // font rounding.
  EXPECT_GT(larger->height, regular->height * 3 / 2);
  EXPECT_GT(other->width, regular->width);
}

// One face serves every size of a weight: whatever size the labels between
// took (a line made smaller to fit, say), a label comes out as it did alone.
TEST_F(TextRendererTest, ALabelComesOutTheSameWhateverSizesCameBefore) {
  // Copies the numbers out, because the labels themselves are freed during the idle frames below.
  const auto size = [](const TextRenderer::Label* label) {
    return label ? std::pair{label->width, label->height} : std::pair{-1, -1};
  };
  const auto alone = size(Find("BEST 40", 40, true));
  const auto aloneLarger = size(Find("BEST 80", 80, true));
  // Drops both labels, so the later Finds have to render again rather than return stored ones.
  for (int frame = 0; frame < 500; ++frame) texts.EndFrame();
  // Too wide for this box and without room for a second line, so the shared face is used at a
  // smaller size in between.
  Find("CONTINUE (1 KEY)", 40, true, 200, 60);
  EXPECT_EQ(size(Find("BEST 80", 80, true)), aloneLarger);
  Find("BEST", 25, true);
  EXPECT_EQ(size(Find("BEST 40", 40, true)), alone);
}

TEST_F(TextRendererTest, BreaksALineThatIsTooWideIntoLinesThatFitTheBox) {
  const std::string text = "CONTINUE AFTER WATCHING A SHORT VIDEO";
  const TextRenderer::Label* oneLine = Find(text, 40, false, 5000);
  const TextRenderer::Label* wrapped = Find(text, 40, false, 300, 400);
  ASSERT_TRUE(oneLine && wrapped);
  EXPECT_LE(wrapped->width, 300);
  // At least two lines' worth of height shows that the text was broken, not shrunk to fit.
  EXPECT_GE(wrapped->height, oneLine->height * 2);
  EXPECT_LE(wrapped->height, 400);
}

TEST_F(TextRendererTest, MakesALineSmallerWhenTheBoxHasNoRoomForMoreLines) {
  const TextRenderer::Label* natural = Find("CONTINUE (1 KEY)", 40, false, 5000, 60);
  const TextRenderer::Label* shrunk = Find("CONTINUE (1 KEY)", 40, false, 200, 60);
  ASSERT_TRUE(natural && shrunk);
  // Makes sure the text really is too wide at its natural size, or the checks below would prove
  // nothing.
  ASSERT_GT(natural->width, 200);
  EXPECT_LE(shrunk->width, 200);
  // The lower bound catches shrinking much further than the box demands.
  EXPECT_GT(shrunk->width, 160);
  EXPECT_LT(shrunk->height, natural->height);
}

// A count of many digits in a tall box: breaking it would show "999" over "99".
TEST_F(TextRendererTest, MakesAWordSmallerRatherThanBreakIt) {
  const TextRenderer::Label* natural = Find("99999", 50, true, 5000, 60);
  // There is height for several lines here, but a single word offers no place to break, so its
  // size must give way.
  const TextRenderer::Label* fitted = Find("99999", 50, true, 100, 400);
  ASSERT_TRUE(natural && fitted);
  ASSERT_GT(natural->width, 100);
  EXPECT_LE(fitted->width, 100);
  EXPECT_LT(fitted->height, natural->height);
}

TEST_F(TextRendererTest, AlwaysBreaksAtNewLines) {
  const TextRenderer::Label* one = Find("TWO LINES", 40, false, 5000);
  // The box is as low as the one that forces a long line to shrink, yet the two lines keep nearly
  // their full height.
  const TextRenderer::Label* two = Find("TWO\nLINES", 40, false, 5000, 60);
  ASSERT_TRUE(one && two);
  EXPECT_GE(two->height, one->height * 2 - 4);
  EXPECT_LT(two->width, one->width);
}

TEST_F(TextRendererTest, DrawsNothingForAnEmptyTextOrSize) {
  EXPECT_EQ(Find(""), nullptr);
  // A size of zero is refused like an empty text: null comes back and nothing is counted as
  // rendered.
  EXPECT_EQ(Find("0", 0), nullptr);
  EXPECT_EQ(texts.renderedCount(), 0);
}

TEST_F(TextRendererTest, FreesLabelsNoLongerDrawn) {
  Find("1");
  for (int frame = 0; frame < 500; ++frame) texts.EndFrame();
  Find("1");
  EXPECT_EQ(texts.renderedCount(), 2);
}

}  // namespace
}  // namespace spindrop
