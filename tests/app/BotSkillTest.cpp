/*
 * Draws the bot's slips, a reaction delay and a timing error for each throw, and checks their size
 * over many throws and their repeatability by seed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/BotSkill.h"

namespace spindrop {
namespace {

struct SlipFigures {
  float meanReaction = 0.0f;
  float errorSpread = 0.0f;  // root mean square
  float largestError = 0.0f;
};

// Takes the skill by value, so the draws advance a copy of its random state.
SlipFigures Draw(BotSkill skill, int throws) {
  SlipFigures figures;
  for (int i = 0; i < throws; ++i) {
    const BotSkill::Slips slips = skill.NextThrow();
    figures.meanReaction += slips.reactionSeconds / static_cast<float>(throws);
    // Holds the sum of squares until the root is taken after the loop.
    figures.errorSpread += slips.timingErrorSeconds * slips.timingErrorSeconds;
    figures.largestError = std::max(figures.largestError, std::abs(slips.timingErrorSeconds));
  }
  figures.errorSpread = std::sqrt(figures.errorSpread / static_cast<float>(throws));
  return figures;
}

TEST(BotSkillTest, AtFullSkillNothingSlips) {
  BotSkill skill(1.0f, 9);
  EXPECT_TRUE(skill.Perfect());
  const BotSkill::Slips slips = skill.NextThrow();
  EXPECT_EQ(slips.reactionSeconds, 0.0f);
  EXPECT_EQ(slips.timingErrorSeconds, 0.0f);
}

// Both slips shrink in step with the skill, about their stated sizes.
TEST(BotSkillTest, SlipsGrowAsTheSkillFalls) {
  for (float level : {0.0f, 0.3f, 0.7f}) {
    SCOPED_TRACE(level);
    const float clumsiness = 1.0f - level;
    // At level 0.7 the clumsiness is 0.3, so the mean reaction should be near 0.3 of the slowest.
    // The seed is fixed, so the tolerances can't fail by chance from run to run.
    const SlipFigures figures = Draw(BotSkill(level, 3), 4000);
    EXPECT_NEAR(figures.meanReaction, BotSkill::kSlowestReaction * clumsiness,
                0.05f * BotSkill::kSlowestReaction);
    EXPECT_NEAR(figures.errorSpread, BotSkill::kWidestTimingError * clumsiness,
                0.08f * BotSkill::kWidestTimingError);
    // Errors are capped at three times their spread; the small addend allows for rounding.
    EXPECT_LE(figures.largestError, 3.0f * BotSkill::kWidestTimingError * clumsiness + 1e-6f);
  }
}

TEST(BotSkillTest, TheSameSeedGivesTheSameSlipsAndAnotherOtherSlips) {
  BotSkill first(0.4f, 11), again(0.4f, 11), other(0.4f, 12);
  bool differs = false;
  for (int i = 0; i < 20; ++i) {
    const BotSkill::Slips a = first.NextThrow(), b = again.NextThrow(), c = other.NextThrow();
    EXPECT_EQ(a.reactionSeconds, b.reactionSeconds);
    EXPECT_EQ(a.timingErrorSeconds, b.timingErrorSeconds);
    // Different seeds may agree on a single throw, so one difference in twenty is enough.
    differs = differs || a.reactionSeconds != c.reactionSeconds;
  }
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace spindrop
