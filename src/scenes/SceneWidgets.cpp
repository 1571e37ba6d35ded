/*
 * Builds interface objects by stacking small helpers: Group makes a child object at a local
 * position, Picture and Label put an image or a text on such a child, and the buttons, panels,
 * bands and titles are made from those. The helpers hand back references to objects or components
 * that live in the scene, so a caller can go on to set fields, add components or hang more
 * children on them. Children are placed relative to their parent, and nothing is kept here between
 * calls.
 */
#include "scenes/SceneWidgets.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DefaultButton.h"
#include "platform/ui/KeyboardFocus.h"
#include "scenes/TypeScale.h"
#include "ui/FocusHighlight.h"
#include "ui/ScreenFlash.h"

namespace spindrop::widgets {

namespace {
// A share of the button's height kept free at its two ends together.
constexpr float kButtonEndInset = 0.7f;
// A caption's size, as a share of its button's height, before it goes to the
// nearest step of the type scale.
constexpr float kCaptionShare = 0.44f;
// The arrow's share of its button.
constexpr float kBackArrowShare = 0.58f;
}  // namespace

GameObject& Group(Scene& scene, GameObject& parent, const std::string& name, Vec2 position) {
  GameObject& object = scene.CreateObject(name, &parent.transform());
  object.transform().SetLocalPosition(position);
  return object;
}

Image& Picture(Scene& scene, GameObject& parent, const std::string& name, const std::string& sprite,
               Vec2 position, Vec2 size, Color color) {
  Image& image = Group(scene, parent, name, position).AddComponent<Image>();
  image.sprite = sprite;
  image.size = size;
  image.color = color;
  return image;
}

Text& Label(Scene& scene, GameObject& parent, const std::string& name, const std::string& text,
            Vec2 position, float fontSize, Vec2 size) {
  Text& label = Group(scene, parent, name, position).AddComponent<Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.size = size;
  return label;
}

// The face, the button and the caption share one object tree: Image and Button sit on the same
// object, with the caption as its child. Bindings are added in the order of the list.
Button& MakeButton(Scene& scene, GameObject& parent, const std::string& name,
                   const std::string& caption, Vec2 position, Vec2 size,
                   const std::vector<Bound>& bindings) {
  Image& face = Picture(scene, parent, name, "button", position, size);
  face.raycastTarget = true;
  Button& button = face.gameObject().AddComponent<Button>();
  for (const Bound& bound : bindings) button.Bind(*bound.target, bound.operation, bound.args);
  // The caption keeps clear of the rounded ends: it shrinks before it touches
  // them. Its box is one line high, so a long caption never breaks in two.
  const float fontSize = type_scale::Nearest(size.y * kCaptionShare);
  // The width gives up 0.7 of the height but never falls below half the button. A 560 x 140 button
  // leaves 560 - 98 = 462 for its caption; a 130 x 130 one would leave 39, so it gets 65.
  const Vec2 captionBox{std::max(size.x - size.y * kButtonEndInset, size.x * 0.5f),
                        fontSize * type_scale::kOneLineBox};
  Label(scene, face.gameObject(), "Caption", caption, {}, fontSize, captionBox);
  return button;
}

Button& BackButton(Scene& scene, GameObject& parent, Vec2 position, Vec2 size,
                   const std::vector<Bound>& bindings) {
  Button& button = MakeButton(scene, parent, "Back", "", position, size, bindings);
  Picture(scene, button.gameObject(), "Arrow", "back_arrow", {}, size * kBackArrowShare);
  return button;
}

// The returned object is the backdrop itself, with the frame as its first child. Content belongs
// under it, placed from the backdrop's centre, and stays hidden until the caller activates the
// object.
GameObject& Panel(Scene& scene, GameObject& parent, const std::string& name, Color backdrop,
                  Vec2 frameSize, Vec2 frameCentre) {
  Image& image = Picture(scene, parent, name, "", {}, Canvas::kReferenceSize, backdrop);
  image.raycastTarget = true;
  Picture(scene, image.gameObject(), "Frame", "panel", frameCentre, frameSize);
  image.gameObject().SetActive(false);
  return image.gameObject();
}

void TopBand(Scene& scene, GameObject& parent, float height) {
  const float y = Canvas::kReferenceSize.y * 0.5f - height * 0.5f;
  const float width = Canvas::kReferenceSize.x;
  Picture(scene, parent, "TopBand", "", {0.0f, y}, {width, height}, kTopBandColor);
  // Centred on the band's lower border, so half of its 4 units lies below the band.
  Picture(scene, parent, "TopBandEdge", "", {0.0f, y - height * 0.5f}, {width, 4.0f},
          kTopBandEdgeColor);
}

ScreenFlash& FailFlash(Scene& scene, GameObject& parent) {
  return Picture(scene, parent, "FailFlash", "", {}, Canvas::kReferenceSize, kFailFlash)
      .gameObject()
      .AddComponent<ScreenFlash>();
}

Text& Caption(Scene& scene, GameObject& parent, const std::string& name, const std::string& text,
              Vec2 position, Vec2 size) {
  Text& caption = Label(scene, parent, name, text, position, type_scale::kCaption, size);
  caption.color = kCaptionColor;
  return caption;
}

Text& Title(Scene& scene, GameObject& parent, const std::string& text, float y, float fontSize) {
  Text& title = Label(scene, parent, "Title", text, {0.0f, y}, fontSize, {780.0f, 140.0f});
  title.bold = true;
  return title;
}

void MarkDefault(Button& button) { button.gameObject().AddComponent<DefaultButton>(); }

// The focus component lives on an object of its own outside the canvas, while the ring is a child
// of the canvas and reaches it through a pointer.
KeyboardFocus& Keyboard(Scene& scene, GameObject& canvas) {
  KeyboardFocus& focus = scene.CreateObject("Keyboard").AddComponent<KeyboardFocus>();
  Image& ring = Picture(scene, canvas, "FocusRing", "focus_ring", {}, {});
  // Only the image is switched off; its object stays active, and so does the FocusHighlight added
  // to it next.
  ring.SetEnabled(false);
  ring.gameObject().AddComponent<FocusHighlight>().focus = &focus;
  return focus;
}

}  // namespace spindrop::widgets
