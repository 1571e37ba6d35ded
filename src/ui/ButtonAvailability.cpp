#include "ui/ButtonAvailability.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace spindrop {

namespace {
constexpr const char* kFace = "button";
// The off face is a picture of its own: a grey tint over the orange one
// would only darken it to brown.
constexpr const char* kFaceOff = "button_off";
constexpr float kCaptionOffAlpha = 0.6f;
}  // namespace

void SetButtonAvailable(Button& button, bool available) {
  button.interactable = available;
  Image* face = button.gameObject().GetComponent<Image>();
  if (face && (face->sprite == kFace || face->sprite == kFaceOff))
    face->sprite = available ? kFace : kFaceOff;
  if (Text* caption = button.gameObject().GetComponentInChildren<Text>(true))
    caption->color.a = available ? 1.0f : kCaptionOffAlpha;
}

}  // namespace spindrop
