#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Ref.h"

namespace spindrop {

class Enemy;
class WeaponManager;

// The autoplayer's eye and judgement: it watches how every target turns and
// tells whether the ready weapon, thrown by a tap now, will reach the aimed
// target's body at an angle clear of its obstacles and of the weapons already
// stuck in it.
class ThrowPlanner {
 public:
  // Once per frame, before the frame: notes the turning speed of every target,
  // so that it knows when each last changed its motion.
  void Observe();
  // Whether a tap queued now should be made. A timing error (seconds) has the
  // target judged as if it turned that much longer before the weapon meets
  // it: a tap so judged lands that much off the right moment. What held the
  // last throw back is kept, to be weighed first.
  bool ShouldThrow(const WeaponManager& launcher, float timingError = 0.0f);

  // The frame (counted from the coming one) in whose physics the weapon's tip
  // first reaches the body's rim, and how far past the rim the tip then is
  // (it stops there); nothing within two seconds.
  struct Impact {
    int frame;
    float depth;
  };
  static std::optional<Impact> ImpactFrame(const WeaponManager& launcher, const Enemy& target);

 private:
  struct Track {
    Ref<Enemy> enemy;
    float speed;
    double lastChange;  // game time of the last change seen; negative: none yet
  };
  // The range of body turns (degrees) the target may have made by the given
  // time from now: one speed, or the hull of what its next change may give.
  struct TurnRange {
    float low, high;
  };
  TurnRange PossibleTurn(const Enemy& target, float seconds) const;
  const Track* TrackOf(const Enemy& target) const;
  // The same with the rim's radius and the tip's height already worked out.
  static std::optional<Impact> ImpactFrame(const WeaponManager& launcher, const Enemy& target,
                                           float rimRadius, float tipHeight);

  std::vector<Track> tracks_;
  // The place, among the aimed target's obstacles and then the weapons stuck
  // in it, of what last kept a throw back: tried first the next time.
  int lastBlocker_ = -1;
};

}  // namespace spindrop
