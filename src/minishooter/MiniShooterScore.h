#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace spindrop {

class MiniShooterEffects;
class Text;
class WeaponController;

// The mini shooter's score: the run of targets hit since the last miss. A
// knife stopped by a spike, or a target that sinks through, ends the run. The
// best run is kept in its own small file in the data folder, written the
// moment it grows, so that it outlives the program.
class MiniShooterScore : public ComponentOf<MiniShooterScore> {
 public:
  void Start() override;

  // A knife met a target's body: a hit if it was thrown; a target that sinks
  // onto the knife still waiting got through.
  void TargetHit(const GameObject& body, const GameObject& weapon);
  void WeaponBlocked(const GameObject& weapon);
  void TargetEscaped();

  std::int32_t score() const { return score_; }
  std::int32_t best() const { return best_; }

  // Scene values.
  Ref<Text> scoreLabel;
  Ref<Text> bestLabel;
  Ref<MiniShooterEffects> effects;
  Ref<WeaponController> weapons;

 private:
  void EndRun();
  void Show();
  void LoadBest();
  void SaveBest() const;
  std::string FilePath() const;

  std::int32_t score_ = 0;
  std::int32_t best_ = 0;
};

}  // namespace spindrop
