#include "ui/ButtonAvailability.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace spindrop {

namespace {
constexpr Color kGreyed{0.5f, 0.5f, 0.56f, 1.0f};
}  // namespace

void SetButtonAvailable(Button& button, bool available) {
  button.interactable = available;
  if (Image* face = button.gameObject().GetComponent<Image>())
    face->color = available ? Color::White() : kGreyed;
}

}  // namespace spindrop
