#pragma once

#include <string>
#include <vector>

namespace spindrop {

// The pictures of the pieces of a broken target, as authored.
struct EnemyDestroyedObject {
  std::vector<std::string> sprite;
};

}  // namespace spindrop
