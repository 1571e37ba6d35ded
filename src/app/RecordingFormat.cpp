/*
 * Turns the values of a recording into text and back, in pairs of functions that must stay mirror
 * images of each other. A line gets its check from Checked, and Content verifies and strips it
 * before the pieces inside are parsed. Scene names and event letters each sit in one table
 * searched in both directions, so an entry changes for writing and reading together. The functions
 * share no changing state, and the parsing side answers malformed text with an empty optional.
 */
#include "app/RecordingFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/common/TextNumbers.h"

namespace spindrop {

namespace {

constexpr std::string_view kCheckMark = " ~";
// Fixed width: Content finds the mark by counting back from the end of the line, so Checked has to
// print exactly this many digits.
constexpr std::size_t kCheckDigits = 8;
constexpr std::array<std::pair<SceneList, const char*>, 3> kSceneLists{
    {{SceneList::Game, "game"},
     {SceneList::MiniShooter, "mini-shooter"},
     {SceneList::TimedRewards, "timed-rewards"}}};
constexpr std::string_view kBase64Digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Without a format or precision, std::to_chars gives a floating-point value the fewest digits that
// read back to the same value, independent of the locale. The text isn't null-terminated, hence
// the string built from the end pointer.
template <class Number>
std::string ShortestText(Number value) {
  std::array<char, 48> text{};
  const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() ? std::string(text.data(), end) : std::string("0");
}

// "X,Y" and, for the wheel, ",N" after them.
std::optional<InputEvent> PointEvent(InputEvent::Kind kind, std::string_view value) {
  const std::vector<std::string_view> parts = PartsOf(value, ',');
  const std::size_t wanted = kind == InputEvent::Kind::Wheel ? 3 : 2;
  // The count must match exactly, so a pointer event with a third value is refused, as is a wheel
  // event without one.
  if (parts.size() != wanted) return std::nullopt;
  const auto x = RecordingFormat::ParseFloat(parts[0]);
  const auto y = RecordingFormat::ParseFloat(parts[1]);
  if (!x || !y) return std::nullopt;
  InputEvent event{kind, {*x, *y}};
  if (wanted == 3) {
    const auto notches = RecordingFormat::ParseFloat(parts[2]);
    if (!notches) return std::nullopt;
    event.notches = *notches;
  }
  return event;
}

std::optional<InputEvent> KeyEvent(InputEvent::Kind kind, std::string_view value) {
  const std::optional<KeyCode> key = ParseKeyCode(value);
  if (!key) return std::nullopt;
  InputEvent event{kind};
  event.key = *key;
  return event;
}

std::optional<InputEvent> SizeEvent(std::string_view value) {
  const std::vector<std::string_view> parts = PartsOf(value, ',');
  if (parts.size() != 2) return std::nullopt;
  const auto width = NumberIn<int>(parts[0]);
  const auto height = NumberIn<int>(parts[1]);
  // A window size must be positive both ways: "800,600" passes, "0,600" doesn't.
  if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
  InputEvent event{InputEvent::Kind::Resize};
  event.width = *width;
  event.height = *height;
  return event;
}

// The events written as a letter, "=" and their values.
constexpr std::array<std::pair<InputEvent::Kind, char>, 8> kEventLetters{
    {{InputEvent::Kind::PointerDown, 'd'},
     {InputEvent::Kind::PointerMove, 'm'},
     {InputEvent::Kind::PointerUp, 'u'},
     {InputEvent::Kind::Wheel, 's'},
     {InputEvent::Kind::KeyPress, 'k'},
     {InputEvent::Kind::KeyHeld, 'h'},
     {InputEvent::Kind::KeyReleased, 'r'},
     {InputEvent::Kind::Resize, 'z'}}};

// Close and focus events have no letter in the table and would come out as '?'; Token deals with
// them before calling this.
char LetterOf(InputEvent::Kind kind) {
  for (const auto& [known, letter] : kEventLetters)
    if (known == kind) return letter;
  return '?';
}

std::optional<InputEvent::Kind> KindOf(char letter) {
  for (const auto& [kind, known] : kEventLetters)
    if (known == letter) return kind;
  return std::nullopt;
}

bool IsKey(InputEvent::Kind kind) {
  return kind == InputEvent::Kind::KeyPress || kind == InputEvent::Kind::KeyHeld ||
         kind == InputEvent::Kind::KeyReleased;
}

std::string PointText(Vec2 at) {
  return RecordingFormat::Number(at.x) + "," + RecordingFormat::Number(at.y);
}

}  // namespace

std::uint32_t RecordingFormat::Check(std::string_view text) {
  // FNV-1a: cheap, and any cut or changed byte shows.
  std::uint32_t hash = 2166136261u;
  // The byte is unsigned because a negative char would be sign-extended and flip the upper bits of
  // the hash, making the check depend on the platform. The multiplication wraps modulo 2^32 by
  // design.
  for (unsigned char byte : text) hash = (hash ^ byte) * 16777619u;
  return hash;
}

std::string RecordingFormat::Checked(std::string_view content) {
  char check[kCheckDigits + 1];
  // Padding with zeros keeps small checks at eight digits.
  std::snprintf(check, sizeof check, "%08x", static_cast<unsigned>(Check(content)));
  std::string line(content);
  line += kCheckMark;
  line += check;
  line += '\n';
  return line;
}

// Expects the line without its line break. For content "abc" the line has 3 + 2 + 8 = 13
// characters, so contentSize comes back as 3. The result is a view into the caller's line and is
// valid only as long as that text is.
std::optional<std::string_view> RecordingFormat::Content(std::string_view line) {
  if (line.size() < kCheckMark.size() + kCheckDigits) return std::nullopt;
  const std::size_t contentSize = line.size() - kCheckMark.size() - kCheckDigits;
  if (line.substr(contentSize, kCheckMark.size()) != kCheckMark) return std::nullopt;
  const std::string_view digits = line.substr(contentSize + kCheckMark.size());
  const auto check = NumberIn<std::uint32_t>(digits, 16);
  const std::string_view content = line.substr(0, contentSize);
  // Signs are ruled out separately, so that only plain digits count as a check.
  if (!check || digits.find_first_of("+-") != std::string_view::npos || *check != Check(content))
    return std::nullopt;
  return content;
}

std::string RecordingFormat::Number(float value) { return ShortestText(value); }

std::string RecordingFormat::Number(double value) { return ShortestText(value); }

std::optional<float> RecordingFormat::ParseFloat(std::string_view text) {
  return NumberIn<float>(text);
}

std::optional<double> RecordingFormat::ParseDouble(std::string_view text) {
  return NumberIn<double>(text);
}

std::optional<std::int64_t> RecordingFormat::ParseInteger(std::string_view text) {
  return NumberIn<std::int64_t>(text);
}

// "a b%" becomes "a%20b%25". Escaping '%' itself is what lets ParseWord take each '%' as the start
// of an escape.
std::string RecordingFormat::Word(std::string_view bytes) {
  std::string word;
  // Unsigned, so bytes from 0x80 up format as two hex digits and fit the four-character buffer
  // with '%' and the terminator.
  for (unsigned char byte : bytes) {
    if (byte > ' ' && byte < 0x7f && byte != '%' && byte != '~') {
      word += static_cast<char>(byte);
      continue;
    }
    char escaped[4];
    std::snprintf(escaped, sizeof escaped, "%%%02x", byte);
    word += escaped;
  }
  return word;
}

std::optional<std::string> RecordingFormat::ParseWord(std::string_view word) {
  std::string bytes;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (word[i] != '%') {
      bytes += word[i];
      continue;
    }
    // Both hex digits must be there: "%4" at the end of a word is refused instead of read past the
    // end.
    const auto byte =
        i + 2 < word.size() ? NumberIn<unsigned>(word.substr(i + 1, 2), 16) : std::nullopt;
    if (!byte) return std::nullopt;
    bytes += static_cast<char>(*byte);
    // Skips the two digits; the loop's own step passes the '%'.
    i += 2;
  }
  return bytes;
}

std::string RecordingFormat::Base64(std::string_view bytes) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    std::uint32_t group = 0;
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
    // Missing bytes of the last group count as zero, so the shifts below stay the same for each
    // group. "Hi" gives the group 0x486900 and the text "SGk=".
    for (std::size_t j = 0; j < 3; ++j)
      group = (group << 8) | (j < count ? static_cast<unsigned char>(bytes[i + j]) : 0u);
    for (std::size_t j = 0; j < 4; ++j)
      text += j <= count ? kBase64Digits[(group >> (18 - 6 * j)) & 63] : '=';
  }
  return text;
}

std::optional<std::string> RecordingFormat::ParseBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); i += 4) {
    std::uint32_t group = 0;
    int padding = 0;
    for (std::size_t j = 0; j < 4; ++j) {
      const char digit = text[i + j];
      const std::size_t value = kBase64Digits.find(digit);
      // '=' is accepted only in the last two places of the final group.
      const bool pad = digit == '=' && i + 4 == text.size() && j >= 2;
      if (value == std::string_view::npos && !pad) return std::nullopt;
      // Once padding has begun, no digit may follow, so "ab=c" is refused.
      if (padding && !pad) return std::nullopt;
      padding += pad;
      group = (group << 6) | (pad ? 0u : static_cast<std::uint32_t>(value));
    }
    // Each '=' stands for one byte fewer: "SGk=" has one and yields two bytes.
    for (int j = 0; j < 3 - padding; ++j) bytes += static_cast<char>((group >> (16 - 8 * j)) & 255);
  }
  return bytes;
}

const char* RecordingFormat::SceneListName(SceneList list) {
  for (const auto& [known, name] : kSceneLists)
    if (known == list) return name;
  return "?";
}

std::optional<SceneList> RecordingFormat::ParseSceneList(std::string_view name) {
  for (const auto& [list, known] : kSceneLists)
    if (name == known) return list;
  return std::nullopt;
}

std::string RecordingFormat::Token(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  // These three kinds carry no value and have fixed words, which ParseToken compares whole before
  // it looks for a letter.
  if (event.kind == Kind::CloseRequest) return "c";
  if (event.kind == Kind::FocusGained) return "f=1";
  if (event.kind == Kind::FocusLost) return "f=0";
  std::string token = {LetterOf(event.kind), '='};
  if (event.kind == Kind::Resize)
    return token + std::to_string(event.width) + "," + std::to_string(event.height);
  if (IsKey(event.kind)) return token + KeyCodeName(event.key);
  token += PointText(event.at);
  return event.kind == Kind::Wheel ? token + "," + Number(event.notches) : token;
}

std::optional<InputEvent> RecordingFormat::ParseToken(std::string_view token) {
  using Kind = InputEvent::Kind;
  if (token == "c") return InputEvent{Kind::CloseRequest};
  if (token == "f=1") return InputEvent{Kind::FocusGained};
  if (token == "f=0") return InputEvent{Kind::FocusLost};
  // At least one character must follow the '=', so "d=" is refused here, and the size test also
  // guards the index into the token.
  if (token.size() < 3 || token[1] != '=') return std::nullopt;
  const std::optional<Kind> kind = KindOf(token[0]);
  const std::string_view value = token.substr(2);
  if (!kind) return std::nullopt;
  if (*kind == Kind::Resize) return SizeEvent(value);
  if (IsKey(*kind)) return KeyEvent(*kind, value);
  return PointEvent(*kind, value);
}

}  // namespace spindrop
