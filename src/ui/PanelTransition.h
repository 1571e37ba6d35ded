#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace spindrop {

class Button;
class GameObject;
class Image;

// How a panel comes and goes: it grows in from a little smaller while its
// backdrop darkens, and shrinks away while the backdrop clears. While it closes
// its buttons take no presses, so nothing is pressed twice; the panel counts as
// hidden from the moment it starts closing. Any panel can take one: show and
// hide it through ShowPanel, ask PanelShown whether it stands.
class PanelTransition : public ComponentOf<PanelTransition> {
 public:
  void Awake() override;
  void OnEnable() override;

  void Open();
  void Close();
  bool closing() const { return closing_; }

  float hiddenScale = 0.86f;
  float openSeconds = 0.22f;
  float closeSeconds = 0.14f;

 private:
  void SetButtonsPressable(bool pressable);
  void FinishClose();

  Ref<Image> backdrop_;
  float backdropAlpha_ = 1.0f;
  bool closing_ = false;
  std::vector<Ref<Button>> heldButtons_;
};

// Shows or hides a panel, through its transition when it has one.
void ShowPanel(const Ref<GameObject>& panel, bool shown);
// Whether the panel stands: shown and not on its way out.
bool PanelShown(const Ref<GameObject>& panel);

}  // namespace spindrop
