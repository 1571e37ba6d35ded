/*
 * Enabling the panel plays its opening; Close() plays the reverse and switches the object off only
 * when the shrinking completes. Between those two moments closing_ is true and heldButtons_ lists
 * the buttons to give back, whether the close finishes or is turned round by Open(). ShowPanel()
 * and PanelShown() let callers treat panels with and without a transition alike.
 */
#include "ui/PanelTransition.h"

#include "platform/scene/GameObject.h"
#include "platform/time/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace spindrop {

namespace {

void CollectButtons(const GameObject& object, std::vector<Ref<Button>>& found) {
  if (auto* button = object.GetComponent<Button>()) found.emplace_back(button);
  for (const auto& child : object.children()) CollectButtons(*child, found);
}

}  // namespace

void PanelTransition::Awake() {
  backdrop_ = GetComponent<Image>();
  // The scene's own alpha is what each opening fades up to, so it is read before Open() sets the
  // image clear.
  if (backdrop_) backdropAlpha_ = backdrop_->color.a;
}

void PanelTransition::OnEnable() { Open(); }

void PanelTransition::Open() {
  // Reopened halfway through a close: the buttons are given back here, and the Kill below drops
  // the tweens that were closing the panel.
  if (closing_) SetButtonsPressable(true);
  closing_ = false;
  GameObject& self = gameObject();
  Tweens::Kill(self);
  // Real time: a panel opens the same way whether play runs or is held.
  transform().SetLocalScale(hiddenScale);
  Tweens::Scale(self, 1.0f, openSeconds).SetUpdate(true);
  if (!backdrop_) return;
  backdrop_->SetAlpha(0.0f);
  Tweens::Fade(*backdrop_, backdropAlpha_, openSeconds).SetUpdate(true);
}

void PanelTransition::Close() {
  // A second close would find the buttons already off, keep an empty list and so lose which ones
  // to give back.
  if (closing_ || !gameObject().activeInHierarchy()) return;
  closing_ = true;
  SetButtonsPressable(false);
  GameObject& self = gameObject();
  Tweens::Kill(self);
  Tweens::Scale(self, hiddenScale, closeSeconds).SetUpdate(true).OnComplete([this] {
    FinishClose();
  });
  if (backdrop_) Tweens::Fade(*backdrop_, 0.0f, closeSeconds).SetUpdate(true);
}

void PanelTransition::FinishClose() {
  // The backdrop's fade lasts as long as the shrinking and could still write its alpha after the
  // restore below.
  Tweens::Kill(gameObject());
  SetButtonsPressable(true);
  closing_ = false;
  // Size and alpha are put back before the object goes inactive, so it is not left small and
  // clear.
  transform().SetLocalScale(1.0f);
  if (backdrop_) backdrop_->SetAlpha(backdropAlpha_);
  gameObject().SetActive(false);
}

// Holds the buttons that were pressable, and gives exactly those back.
void PanelTransition::SetButtonsPressable(bool pressable) {
  if (!pressable) {
    std::vector<Ref<Button>> all;
    CollectButtons(gameObject(), all);
    heldButtons_.clear();
    for (const Ref<Button>& button : all) {
      // A button that was already off is not recorded, so it stays off when the others come back.
      if (!button->interactable) continue;
      button->interactable = false;
      heldButtons_.push_back(button);
    }
    return;
  }
  for (const Ref<Button>& button : heldButtons_)
    if (button) button->interactable = true;
  heldButtons_.clear();
}

void ShowPanel(const Ref<GameObject>& panel, bool shown) {
  if (!panel) return;
  PanelTransition* transition = panel->GetComponent<PanelTransition>();
  // Activating an inactive panel is enough, since OnEnable() then plays the opening.
  if (!transition || !panel->activeInHierarchy()) {
    SetShown(panel, shown);
    return;
  }
  // A panel that is already open does not play its opening again.
  if (shown && transition->closing()) transition->Open();
  if (!shown) transition->Close();
}

bool PanelShown(const Ref<GameObject>& panel) {
  if (!IsShown(panel)) return false;
  const PanelTransition* transition = panel->GetComponent<PanelTransition>();
  return !transition || !transition->closing();
}

}  // namespace spindrop
