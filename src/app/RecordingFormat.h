#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/InputEvent.h"
#include "scenes/SceneCatalog.h"

namespace spindrop {

// The pieces of the recording's text that its writer and its reader share.
// A recording is one line for each thing: every line ends in " ~" and a check
// of what comes before it (8 hex digits), so a line that was cut or changed
// is known for what it is.
struct RecordingFormat {
  static constexpr std::string_view kMagic = "spindrop-recording";
  static constexpr int kFormatVersion = 1;

  // The line with its check and end of line.
  static std::string Checked(std::string_view content);
  // What the line says, or nothing when it fails its check.
  static std::optional<std::string_view> Content(std::string_view line);
  static std::uint32_t Check(std::string_view text);

  // Numbers in the shortest text that reads back to the same value.
  static std::string Number(float value);
  static std::string Number(double value);
  static std::optional<float> ParseFloat(std::string_view text);
  static std::optional<double> ParseDouble(std::string_view text);
  static std::optional<std::int64_t> ParseInteger(std::string_view text);

  // Any bytes as one word: "%" and the hex of every byte that is not a
  // printable character other than a space, "%" or "~".
  static std::string Word(std::string_view bytes);
  static std::optional<std::string> ParseWord(std::string_view word);
  static std::string Base64(std::string_view bytes);
  static std::optional<std::string> ParseBase64(std::string_view text);

  // "game", "mini-shooter" or "timed-rewards".
  static const char* SceneListName(SceneList list);
  static std::optional<SceneList> ParseSceneList(std::string_view name);

  // An input event as one word: "d=X,Y" pointer down, "m=X,Y" moved, "u=X,Y"
  // up, "s=X,Y,N" wheel, "k=KEY" pressed, "h=KEY" held, "r=KEY" released,
  // "f=1"/"f=0" focus, "c" close asked, "z=W,H" window size.
  static std::string Token(const InputEvent& event);
  static std::optional<InputEvent> ParseToken(std::string_view token);
};

}  // namespace spindrop
