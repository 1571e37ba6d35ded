#pragma once

#include <cstdint>

#include "platform/common/Random.h"

namespace spindrop {

// How well the autoplayer plays, from 0 to 1. At 1 it taps the moment it sees
// a clear gap; below, it plays like a person: it reacts later to each new
// chance and taps a little early or late, both more so as the skill falls.
// The slips come from a random stream of their own, seeded from the run's
// seed, so the game's own draws stay as they were and the game changes only
// through the taps.
class BotSkill {
 public:
  static constexpr float kPerfect = 1.0f;

  explicit BotSkill(float skill = kPerfect, std::uint32_t runSeed = 1);

  // The planner's own judgement, with no slips and no draws.
  bool Perfect() const { return skill_ >= kPerfect; }

  // One throw as a person makes it: the seconds they take to react once the
  // chance opens, and how many seconds off the right moment the tap lands
  // (early or late alike).
  struct Slips {
    float reactionSeconds = 0.0f;
    float timingErrorSeconds = 0.0f;
  };
  Slips NextThrow();

  // At skill 0: the mean reaction time and the spread (one standard
  // deviation) of the timing error; both shrink in step with the skill.
  static constexpr float kSlowestReaction = 0.6f;
  static constexpr float kWidestTimingError = 0.15f;

 private:
  float Normal();

  float skill_;
  RandomSource random_;
};

}  // namespace spindrop
