#pragma once

// The stored keys and values that the settings record (GameData) does not
// name. Every reader and writer of these keys goes through this list.
namespace spindrop::stored_keys {

inline constexpr const char* kTotalKeys = "TotalKeys";
inline constexpr const char* kTotalEnemyDestroyed = "TotalEnemyDestroyed";
inline constexpr const char* kTotalBossDestroyed = "TotalBossDestroyed";
inline constexpr const char* kCheckPointHits = "CheckPointHits";
// The daily-rewards calendar's progress: claims in a row, and the local day
// number (days since 0001-01-01) of the last claim.
inline constexpr const char* kDailyRewardsStreak = "DailyRewardsStreak";
inline constexpr const char* kDailyRewardsLastClaimDay = "DailyRewardsLastClaimDay";

// What the music and sound switches store under their GameData keys.
inline constexpr const char* kSwitchOn = "ON";
inline constexpr const char* kSwitchOff = "OFF";

}  // namespace spindrop::stored_keys
