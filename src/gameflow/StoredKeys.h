#pragma once

// The stored keys and values that the settings record (GameData) does not
// name. Every reader and writer of these keys goes through this list.
namespace spindrop::stored_keys {

inline constexpr const char* kTotalKeys = "TotalKeys";
inline constexpr const char* kTotalEnemyDestroyed = "TotalEnemyDestroyed";
inline constexpr const char* kTotalBossDestroyed = "TotalBossDestroyed";
inline constexpr const char* kCheckPointHits = "CheckPointHits";

// What the music and sound switches store under their GameData keys.
inline constexpr const char* kSwitchOn = "ON";
inline constexpr const char* kSwitchOff = "OFF";

}  // namespace spindrop::stored_keys
