#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace spindrop {

// The game's own figures for the run report ("game"), read from the open scene.
nlohmann::ordered_json GameReport();

// One line for people on how the game stands ("game: score 12, best 30, level
// 2, stars 5 this game / 40 in all, in \"Main Menu\" (play)"), or nothing when the
// open scene holds no game.
std::string GameSummary(const std::string& sceneName);

}  // namespace spindrop
