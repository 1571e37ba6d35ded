#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace spindrop {

// How the sequence timers walk their spans: `index` names the span being
// waited for; after the last one it equals the length (no span) unless the
// sequence starts over.
struct SpanSequence {
  // Whether `index` names a span (an index read from a file may not).
  static bool HasSpan(const std::vector<std::int32_t>& seq, std::int32_t index);
  // The index after a payment: one on while spans remain, then 0 when `reset`.
  static std::int32_t Next(const std::vector<std::int32_t>& seq, std::int32_t index, bool reset);
  // "5-10-30", the spans for a timer's default name.
  static std::string Describe(const std::vector<std::int32_t>& seq);
};

}  // namespace spindrop
