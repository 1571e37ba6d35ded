#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScreenshotFolder.h"

namespace spindrop {

class Engine;
class GameObject;
enum class FrameDrawing;

// Drives the game from a script as a person would, one command a line:
//   frames N | wait SECONDS | tap [X Y] | key NAME | click PATH
//   call Component.Operation [args] | prefs set KEY int|text VALUE | prefs get KEY
//   prefs delete KEY | print PATH | expect PATH == VALUE | screenshot FILE | quit
// Blank lines and lines starting with '#' are skipped.
class ScriptDriver {
 public:
  enum class Outcome { Ended, Quit, Failed };

  // stepFrame runs one frame of the run (with its autoplay turn) and returns
  // false once the run has ended (the game quit); printed values go to out.
  // Unless the engine draws every frame, a file's frames are drawn only where
  // its pictures need them.
  ScriptDriver(Engine& engine, std::function<bool()> stepFrame, std::ostream& out,
               ScreenshotFolder screenshots);

  // Runs the file to its end or to quit. The first bad line stops it with one
  // line "script FILE:LINE: message" on err.
  Outcome RunFile(const std::string& path, std::ostream& err);
  // Runs one line; throws std::exception with the message on a bad one.
  // Returns false on quit, or when the run ended during the line.
  bool RunLine(std::string_view line);

 private:
  void Frames(std::string_view args);
  void Wait(std::string_view args);
  void Tap(std::string_view args);
  void Key(std::string_view args);
  void Scroll(std::string_view args);
  void Click(std::string_view args);
  void Call(std::string_view args);
  void Prefs(std::string_view args);
  void Print(std::string_view args);
  void Expect(std::string_view args);
  void Screenshot(std::string_view args);

  // One frame, unless the run has ended; returns whether it ran.
  bool Step();
  // How the frames of the line at `at` must be drawn for the pictures taken
  // before the next line that runs frames (or at the end of the run).
  FrameDrawing DrawingFor(const std::vector<std::string>& lines, std::size_t at) const;
  GameObject& FindObject(std::string_view path) const;
  // What print shows for an object: its label's text, else its active state.
  std::string Shown(std::string_view path) const;

  Engine& engine_;
  std::function<bool()> stepFrame_;
  bool ended_ = false;
  FrameDrawing runDrawing_;
  std::ostream& out_;
  ScreenshotFolder screenshots_;
};

}  // namespace spindrop
