#include "app/BotSkill.h"

#include <algorithm>
#include <cmath>

#include "platform/common/Angles.h"

namespace spindrop {

namespace {

// A reaction time varies about its mean by up to half of it either way.
constexpr float kReactionSpread = 0.5f;
// Timing errors past three spreads are not a slip but a different plan.
constexpr float kLargestError = 3.0f;

// The bot's stream must not follow the game's from the same seed: the seed is
// mixed (a step of splitmix32) into one unrelated to it.
std::uint32_t BotStreamSeed(std::uint32_t runSeed) {
  std::uint32_t z = runSeed + 0x9E3779B9u;
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  return z ^ (z >> 16);
}

}  // namespace

BotSkill::BotSkill(float skill, std::uint32_t runSeed)
    : skill_(std::clamp(skill, 0.0f, kPerfect)), random_(BotStreamSeed(runSeed)) {}

BotSkill::Slips BotSkill::NextThrow() {
  if (Perfect()) return {};
  const float clumsiness = kPerfect - skill_;
  const float reaction =
      kSlowestReaction * clumsiness * random_.Range(1.0f - kReactionSpread, 1.0f + kReactionSpread);
  const float error =
      kWidestTimingError * clumsiness * std::clamp(Normal(), -kLargestError, kLargestError);
  return {reaction, error};
}

// A standard normal draw (Box-Muller) from two uniform ones.
float BotSkill::Normal() {
  const float u = std::max(random_.Range(0.0f, 1.0f), 1e-7f);
  const float v = random_.Range(0.0f, 1.0f);
  return std::sqrt(-2.0f * std::log(u)) * std::cos(kTwoPi * v);
}

}  // namespace spindrop
