/*
 * Pins the text form of recordings from both sides: what is written must read back unchanged, and
 * malformed text must give an empty result instead of a guess. The tests go through input events
 * as tokens, arbitrary bytes as words and Base64, and lines with their check, together with the
 * float numbers those lines carry.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/RecordingFormat.h"

namespace spindrop {
namespace {

TEST(RecordingFormatTest, EveryInputEventReadsBackAsItWasWritten) {
  using Kind = InputEvent::Kind;
  // Key, notches and size are set by hand, as the braces give just the kind and the position.
  InputEvent wheel{Kind::Wheel, {-12.25f, 700.0f}};
  wheel.notches = -1.5f;
  InputEvent held{Kind::KeyHeld};
  held.key = KeyCode::F11;
  InputEvent press{Kind::KeyPress};
  press.key = KeyCode::Tab;
  InputEvent resize{Kind::Resize};
  resize.width = 1080;
  resize.height = 1920;
  // -959.99994 is the float next to -960. Written with six digits it would come back as -960, so
  // the exact comparison below catches a loss of precision.
  for (const InputEvent& event :
       {InputEvent{Kind::PointerDown, {0.1f, -959.99994f}}, InputEvent{Kind::PointerMove, {3, 4}},
        InputEvent{Kind::PointerUp, {-540, 960}}, wheel, held, press, InputEvent{Kind::KeyReleased},
        InputEvent{Kind::FocusGained}, InputEvent{Kind::FocusLost}, InputEvent{Kind::CloseRequest},
        resize}) {
    const std::string token = RecordingFormat::Token(event);
    const std::optional<InputEvent> read = RecordingFormat::ParseToken(token);
    ASSERT_TRUE(read) << token;
    EXPECT_EQ(read->kind, event.kind) << token;
    // Writing the event again also compares key, notches and size, which no other line here looks
    // at.
    EXPECT_EQ(RecordingFormat::Token(*read), token);
    EXPECT_EQ(read->at.x, event.at.x) << token;
    EXPECT_EQ(read->at.y, event.at.y) << token;
  }
}

TEST(RecordingFormatTest, MalformedInputIsNoEvent) {
  // Among the less obvious cases are a size with a zero width in "z=0,5" and a complete token
  // followed by a stray space in "d=1,2 ".
  for (const char* token : {"", "d", "d=", "d=1", "d=1,2,3", "d=1,x", "s=1,2", "k=enter",
                            "k=", "z=0,5", "z=5", "f=2", "q=1", "c=1", "d=1,2 "})
    EXPECT_FALSE(RecordingFormat::ParseToken(token)) << "'" << token << "'";
}

TEST(RecordingFormatTest, WordsAndBase64CarryAnyBytes) {
  const std::string all = [] {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
    return bytes;
  }();
  for (const std::string& bytes :
       {std::string(), std::string("Best Hits"), std::string("100% ~ done\n"), std::string(1, '\0'),
        std::string("ab"), std::string("abc"), std::string("abcd"), all}) {
    const std::string word = RecordingFormat::Word(bytes);
    // Space, tilde and line end have a meaning in a recording's lines, so a word must never
    // contain them, whatever bytes it carries.
    EXPECT_EQ(word.find_first_of(" ~\n"), std::string::npos) << word;
    EXPECT_EQ(RecordingFormat::ParseWord(word), bytes) << word;
    EXPECT_EQ(RecordingFormat::ParseBase64(RecordingFormat::Base64(bytes)), bytes);
  }
  // Three of the four bytes fill one group of four characters; the last byte alone gives two
  // characters and two padding signs.
  EXPECT_EQ(RecordingFormat::Base64("abcd"), "YWJjZA==");
  // These are a text of 7 characters, which is no multiple of 4, padding in the middle, a
  // character outside the alphabet, and padding with no data.
  for (const char* bad : {"YWJjZA=", "YW=jZA==", "YWJj*A==", "===="})
    EXPECT_FALSE(RecordingFormat::ParseBase64(bad)) << bad;
  for (const char* bad : {"%", "%4", "%zz"}) EXPECT_FALSE(RecordingFormat::ParseWord(bad)) << bad;
}

TEST(RecordingFormatTest, ALineWithoutItsExactCheckSaysNothing) {
  const std::string line = RecordingFormat::Checked("12 0.033333335 k=space");
  ASSERT_EQ(line.back(), '\n');
  // Content takes the line without its line end, so that is removed before the comparisons.
  const std::string stored = line.substr(0, line.size() - 1);
  EXPECT_EQ(RecordingFormat::Content(stored), "12 0.033333335 k=space");
  EXPECT_FALSE(RecordingFormat::Content(stored.substr(0, stored.size() - 1)));
  // The check still belongs to frame 12, so changing the number to 13 has to be noticed although
  // the line is otherwise well formed.
  EXPECT_FALSE(RecordingFormat::Content("13" + stored.substr(2)));
  EXPECT_FALSE(RecordingFormat::Content(""));
  // The float steps of real frames come back to the bit.
  for (float step : {1.0f / 30.0f, 0.011548236f, 0.1f, 1e-7f})
    EXPECT_EQ(RecordingFormat::ParseFloat(RecordingFormat::Number(step)), step);
}

}  // namespace
}  // namespace spindrop
