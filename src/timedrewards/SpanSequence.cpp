/*
 * Keeps the index arithmetic of span sequences free of state, so that callers hold the index
 * themselves.
 */
#include "timedrewards/SpanSequence.h"

namespace spindrop {

bool SpanSequence::HasSpan(const std::vector<std::int32_t>& seq, std::int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < seq.size();
}

std::int32_t SpanSequence::Next(const std::vector<std::int32_t>& seq, std::int32_t index,
                                bool reset) {
  const auto length = static_cast<std::int32_t>(seq.size());
  // With three spans, 2 moves to 3, or to 0 with reset; without reset, 3 stays at 3.
  if (index < length) ++index;
  if (index == length && reset) index = 0;
  return index;
}

std::string SpanSequence::Describe(const std::vector<std::int32_t>& seq) {
  std::string text;
  for (std::int32_t span : seq) text += (text.empty() ? "" : "-") + std::to_string(span);
  return text;
}

}  // namespace spindrop
