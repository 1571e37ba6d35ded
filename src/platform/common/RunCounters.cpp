/*
 * Keeps the counts in one map created on first use, which all the calls share without locking.
 */
#include "platform/common/RunCounters.h"

namespace spindrop {

namespace {
std::map<std::string, int, std::less<>>& Counts() {
  static std::map<std::string, int, std::less<>> counts;
  return counts;
}
}  // namespace

void RunCounters::Add(std::string_view name, int amount) {
  auto& counts = Counts();
  // The transparent comparator finds a string_view directly; a string is built only for a new
  // name.
  auto it = counts.find(name);
  if (it == counts.end()) it = counts.emplace(std::string(name), 0).first;
  it->second += amount;
}

// Looking up an unknown name gives 0 without adding it to All().
int RunCounters::Get(std::string_view name) {
  const auto& counts = Counts();
  auto it = counts.find(name);
  return it == counts.end() ? 0 : it->second;
}

const std::map<std::string, int, std::less<>>& RunCounters::All() { return Counts(); }

void RunCounters::Reset() { Counts().clear(); }

}  // namespace spindrop
