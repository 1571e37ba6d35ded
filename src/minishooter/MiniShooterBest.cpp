#include "minishooter/MiniShooterBest.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace spindrop {

std::optional<std::int32_t> MiniShooterBest::FromJson(std::string_view text) {
  const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
  if (!record.is_object()) return std::nullopt;
  const auto best = record.find("best");
  if (best == record.end() || !best->is_number_integer()) return std::nullopt;
  // Read as the widest integer first, so a huge number is refused, not cut.
  const auto value = best->get<std::int64_t>();
  if (value < 0 || value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::string MiniShooterBest::ToJson(std::int32_t best) {
  return nlohmann::json{{"best", best}}.dump() + "\n";
}

}  // namespace spindrop
