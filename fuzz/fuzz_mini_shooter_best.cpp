// The mini shooter's best file: any text gives a best or none, never a crash,
// and a best read back writes out and reads again the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "minishooter/MiniShooterBest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using spindrop::MiniShooterBest;
  const auto best =
      MiniShooterBest::FromJson(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!best) return 0;
  if (*best < 0 || MiniShooterBest::FromJson(MiniShooterBest::ToJson(*best)) != best)
    __builtin_trap();
  return 0;
}
