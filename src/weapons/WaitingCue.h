#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace spindrop {

class Image;

// Answers a tap that cannot throw yet because no target has come down to the
// attack line: the line brightens and fades back, and the ready weapon
// wiggles. The tap itself is not kept; the player taps again once the target
// is there. Sits on the launcher.
class WaitingCue : public ComponentOf<WaitingCue> {
 public:
  void Update() override;

  // Starts the cue again from the beginning.
  void Cue(GameObject* weapon);
  // Ends the cue at once, the line and the weapon as they were (a throw).
  void Stop();
  bool cueing() const { return elapsed_ < seconds; }

  // The line's share of its highlight and the weapon's angle (degrees) at
  // that time into the cue; 0 and 0 once it is over.
  float LineGlowAt(float time) const;
  float WiggleAt(float time) const;

  Ref<Image> line;
  Color lineColor{1.0f, 1.0f, 1.0f, 0.18f};
  Color lineHighlight{1.0f, 0.85f, 0.3f, 0.9f};
  float lineHeight = 4.0f;
  float lineHighlightHeight = 12.0f;
  float seconds = 0.4f;
  float wiggleDegrees = 9.0f;
  float wigglesPerSecond = 7.5f;

 private:
  void Show(float time);

  Ref<GameObject> weapon_;
  float elapsed_ = 1e9f;
};

}  // namespace spindrop
