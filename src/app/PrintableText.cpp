/*
 * Rewrites text character by character for an error line, escaping control characters and cutting
 * long words.
 */
#include "app/PrintableText.h"

#include <cstdio>

namespace spindrop {

namespace {

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

void AppendEscaped(std::string& out, unsigned char c) {
  switch (c) {
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: break;
  }
  char escape[5];
  std::snprintf(escape, sizeof escape, "\\x%02x", c);
  out += escape;
}

}  // namespace

std::string PrintableText(std::string_view text, std::size_t maxWord) {
  std::string out;
  std::size_t wordLength = 0;
  for (unsigned char c : text) {
    if (c == ' ') {
      wordLength = 0;
      out += ' ';
      continue;
    }
    if (++wordLength > maxWord) {
      // Only the first character past the limit adds the dots; the rest are dropped until a space.
      // Input characters are counted, so an escape counts as one however long it prints.
      if (wordLength == maxWord + 1) out += "...";
      continue;
    }
    if (IsControl(c))
      AppendEscaped(out, c);
    else
      out += static_cast<char>(c);
  }
  return out;
}

}  // namespace spindrop
