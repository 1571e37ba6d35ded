#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace spindrop {

class Button;
class Text;

// The lose panel's continue-for-a-key control: while the panel shows it says
// how many keys the player holds, and greys itself out at none, so the button
// never does nothing in silence.
class ContinueWithKey : public ComponentOf<ContinueWithKey> {
 public:
  void OnEnable() override;
  void Update() override;

  Ref<Text> keyCount;  // "3 KEYS LEFT"

 private:
  void Show(int keys);

  int shownKeys_ = -1;
};

}  // namespace spindrop
