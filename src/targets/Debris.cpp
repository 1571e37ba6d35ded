#include "targets/Debris.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/PlacementFrame.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"

namespace spindrop {

Debris& Debris::Make(GameObject& parent, float lifetime) {
  Debris& debris = parent.CreateChild("Debris").AddComponent<Debris>();
  debris.lifetime = lifetime;
  return debris;
}

void Debris::Throw(const std::string& sprite, Vec2 size, Color color, Vec2 at, float rotation,
                   Vec2 velocity, float spin) {
  GameObject& bit = gameObject().CreateChild("Bit");
  Image& image = bit.AddComponent<Image>();
  image.sprite = sprite;
  image.size = size;
  image.color = color;
  bit.transform().SetPosition(at);
  bit.transform().SetRotation(rotation);
  bits_.push_back({&image, velocity, spin, color.a});
}

void Debris::Update() {
  const float dt = Time::deltaTime();
  age_ += dt;
  if (age_ >= lifetime) {
    Destroy(gameObject());
    return;
  }
  // Full for the first half of the flight, then fading out.
  const float fade = std::clamp(2.0f * (1.0f - age_ / lifetime), 0.0f, 1.0f);
  // Each bit moves and turns in world terms, through the holder's placement
  // taken once: the same values as its own position and rotation would give.
  const PlacementFrame holder(transform());
  for (Bit& bit : bits_) {
    Image* image = bit.image.get();
    if (!image) continue;
    bit.velocity.y -= gravity * dt;
    Transform& t = image->transform();
    t.SetLocalPosition(holder.ToLocal(holder.ToWorld(t.localPosition()) + bit.velocity * dt));
    t.SetLocalRotation(holder.rotation() + t.localRotation() + bit.spin * dt - holder.rotation());
    image->SetAlpha(bit.alpha * fade);
  }
}

}  // namespace spindrop
