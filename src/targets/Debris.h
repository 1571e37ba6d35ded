#pragma once

#include <string>
#include <vector>

#include "platform/common/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace spindrop {

class GameObject;
class Image;

// Bits thrown off a target (chips at a hit, the weapons of a broken one):
// pictures that fly with their own velocity and spin under gravity, fade, and
// go with their holder after its lifetime. Moved by hand and drawn only, so
// nothing they do reaches play, the physics or the random draws.
class Debris : public ComponentOf<Debris> {
 public:
  // A holder under `parent` that goes after `lifetime` seconds.
  static Debris& Make(GameObject& parent, float lifetime);

  // A picture at a world place and turn, flying off at `velocity` (units a
  // second) and turning `spin` degrees a second.
  void Throw(const std::string& sprite, Vec2 size, Color color, Vec2 at, float rotation,
             Vec2 velocity, float spin);
  void Update() override;

  float gravity = 2600.0f;
  float lifetime = 0.6f;

 private:
  // A bit is its picture: it goes with its object.
  struct Bit {
    Ref<Image> image;
    Vec2 velocity;
    float spin = 0.0f;
    float alpha = 1.0f;
  };
  std::vector<Bit> bits_;
  float age_ = 0.0f;
};

}  // namespace spindrop
