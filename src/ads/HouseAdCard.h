#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/services/AdStage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/Text.h"

namespace spindrop {

// The game's own advertisement: a full-screen card with a countdown and a
// close button, on which every advertising service shows its content. The
// reward is earned once the countdown has run out; closing earlier is a skip.
// The close button takes the keyboard focus while the card shows; the focus
// goes back to where it was when the card closes.
// With a viewer's answer set (runs without a player) the card answers by
// itself: it closes at the end, halfway (a skip), or fails to play.
class HouseAdCard : public ComponentOf<HouseAdCard>, public AdPresenter {
 public:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void DeclareOperations(OperationList& ops) const override;

  void Present(const AdShowing& showing, Done done) override;
  // The close button.
  void Close();
  bool IsShowing() const { return static_cast<bool>(done_); }

  // Scene values: the card (hidden while no advertisement runs) and its parts.
  Ref<GameObject> card_;
  Ref<Button> closeButton_;
  Ref<Text> countdownText_;
  Ref<Text> closeText_;
  Ref<Image> progressFill_;
  float progressWidth_ = 0.0f;  // the fill's width at the end of the countdown
  Ref<KeyboardFocus> focus_;    // found at creation; a scene without one has no keyboard

 private:
  void End(AdShowResult result);
  void Refresh();

  AdShowing showing_;
  Done done_;
  double elapsed_ = 0.0;
};

}  // namespace spindrop
