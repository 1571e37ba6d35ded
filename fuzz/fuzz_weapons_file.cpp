// The shop's Weapons.json: any text read back gives a list or a reason, never
// a crash, and a list read back writes out and reads again the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "shop/WeaponsList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using spindrop::WeaponsList;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto parsed = WeaponsList::FromJson(text);
  const auto* list = std::get_if<WeaponsList>(&parsed);
  if (!list) return 0;
  const std::string written = list->ToJson();
  const auto again = WeaponsList::FromJson(written);
  const auto* same = std::get_if<WeaponsList>(&again);
  if (!same || same->ToJson() != written) __builtin_trap();
  return 0;
}
