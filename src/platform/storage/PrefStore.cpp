/*
 * Forwards each static call to the store of whichever engine is current, holding no state of its
 * own. An engine must therefore be current before any of these calls.
 */
#include "platform/storage/PrefStore.h"

#include "platform/Engine.h"

namespace spindrop {

namespace {
// Looked up on each call, so a change of engine is followed.
PrefStore& Store() { return Engine::Current().prefs(); }
}  // namespace

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
  return Store().GetInt(key, defaultValue);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) { Store().SetInt(key, value); }

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Store().SetString(key, value);
}

bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }

void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }

void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }

// The reference points into the store, so copy the text if it must outlive it.
const std::string& PlayerPrefs::WriteFailure() { return Store().writeFailure(); }

}  // namespace spindrop
