#pragma once

#include <nlohmann/json.hpp>

namespace spindrop {

// The game's own figures for the run report ("game"), read from the open scene.
nlohmann::ordered_json GameReport();

}  // namespace spindrop
