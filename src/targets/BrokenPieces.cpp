#include "targets/BrokenPieces.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Tween.h"
#include "platform/ui/Image.h"

namespace spindrop {

namespace {

void FadeOut(GameObject& object, float seconds) {
  for (Image* image : object.GetComponents<Image>())
    Tweens::Fade(*image, 0.0f, seconds).SetEase(Ease::Linear);
  for (const auto& child : object.children()) FadeOut(*child, seconds);
}

}  // namespace

// Once out of its unit it is on its own way out: shown again (a parent hidden
// and shown) it does not leave a second time.
void BrokenPieces::OnEnable() {
  if (released_) return;
  released_ = true;
  if (Transform* unit = transform().parent()) transform().SetParent(unit->parent(), true);
  FadeOut(gameObject(), fadeSeconds);
  Invoke("Vanish", lifetimeSeconds);
}

void BrokenPieces::DeclareOperations(OperationList& ops) const {
  ops.Add("Vanish", &BrokenPieces::Vanish);
}

void BrokenPieces::Vanish() { Destroy(gameObject()); }

}  // namespace spindrop
