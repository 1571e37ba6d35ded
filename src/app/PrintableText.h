#pragma once

#include <string>
#include <string_view>

namespace spindrop {

inline constexpr std::size_t kMaxQuoted = 80;

// Outside text (a script line, a flag's value) made safe to echo in an error
// line: control characters are written as escapes ("\n", "\x1b") and any
// word longer than `maxWord` characters is cut to that many, followed by "...".
std::string PrintableText(std::string_view text, std::size_t maxWord = kMaxQuoted);

}  // namespace spindrop
