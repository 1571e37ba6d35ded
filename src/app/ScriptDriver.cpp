/*
 * Plays a script against the running engine, one line at a time: the first word of a line selects
 * a handler, which gets the rest as its arguments. Handlers refuse bad input by throwing, and the
 * file loop turns the exception into a message with the line number and stops there. Commands that
 * need game time to pass go through one stepping method, which remembers that the run has ended
 * and then runs no more frames. Before each line the loop may also look ahead in the script to
 * choose how that line's frames are drawn, and it puts the run's own setting back at the end.
 */
#include "app/ScriptDriver.h"

#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "app/PrintableText.h"
#include "platform/common/TextNumbers.h"
#include "platform/Engine.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Files.h"
#include "platform/storage/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"

namespace spindrop {

namespace {

using Error = std::runtime_error;

// Far more than any script a person writes.
constexpr std::size_t kMaxScriptBytes = std::size_t{1} << 20;

std::string_view Trim(std::string_view text) {
  // Carriage return counts as blank because std::getline leaves it on lines that end in "\r\n".
  // The result is a view into the caller's text and lives no longer than that text.
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Splits off the first word; the rest comes back trimmed.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
  // Without this trim a leading blank would give an empty first word, which Words takes for the
  // end. "  tap 3 4" gives "tap" and "3 4".
  text = Trim(text);
  const auto end = text.find_first_of(" \t");
  if (end == std::string_view::npos) return {text, {}};
  return {text.substr(0, end), Trim(text.substr(end))};
}

// There is no quoting: an argument with a blank inside becomes two words. Commands that accept
// such arguments take the whole rest of the line instead.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (auto [word, rest] = SplitWord(text); !word.empty(); std::tie(word, rest) = SplitWord(rest))
    words.push_back(word);
  return words;
}

std::string_view Required(std::string_view text, const char* what) {
  text = Trim(text);
  if (text.empty()) throw Error(std::string("missing ") + what);
  return text;
}

template <class Number>
Number ParseNumber(std::string_view word, const char* what) {
  const std::optional<Number> value = NumberIn<Number>(word);
  if (!value) throw Error("bad number '" + std::string(word) + "' for " + what);
  return *value;
}

// One number and nothing else, never negative.
template <class Number>
Number ParseCount(std::string_view args, const char* what) {
  // Required runs first, so a bare "frames" is reported as missing its number, not as having the
  // wrong count of words.
  const auto words = Words(Required(args, what));
  if (words.size() != 1) throw Error(std::string("expected one number: ") + what);
  const Number value = ParseNumber<Number>(words[0], what);
  // Written as a negated >= so that NaN, which fails every comparison, is refused too. Infinity
  // must also go, or Wait would have an end time that no clock reaches.
  if (!(value >= 0) || !std::isfinite(static_cast<double>(value)))
    throw Error("bad number '" + std::string(words[0]) + "' for " + what);
  return value;
}

std::string ExpectedTypes(const Operation& operation) {
  std::string types = "(";
  for (std::size_t i = 0; i < operation.args.size(); ++i)
    types += (i ? ", " : "") + std::string(ArgTypeName(operation.args[i]));
  return types + ")";
}

std::vector<Value> ParseArguments(const Operation& operation, std::string_view name,
                                  const std::vector<std::string_view>& words) {
  const std::string expected = std::string(name) + " expects " + ExpectedTypes(operation);
  // The count is checked before the loop because the loop uses one index for both the words and
  // the expected types.
  if (words.size() != operation.args.size())
    throw Error(expected + ", got " + std::to_string(words.size()) + " argument(s)");
  std::vector<Value> values;
  for (std::size_t i = 0; i < words.size(); ++i) {
    auto value = ParseValue(operation.args[i], words[i]);
    if (!value)
      throw Error(expected + ": argument " + std::to_string(i + 1) + " '" + std::string(words[i]) +
                  "' is not " + ArgTypeName(operation.args[i]));
    values.push_back(std::move(*value));
  }
  return values;
}

// The first live component of the type: on active objects first, then inactive.
Component* FindComponent(std::string_view typeName) {
  // The pass that admits inactive objects starts only when the first has found nothing, so an
  // active component wins even if an inactive one is registered earlier.
  for (bool includeInactive : {false, true})
    for (Component* component : RegisteredComponents())
      if (component && IsFindable(*component, includeInactive) && component->TypeName() == typeName)
        return component;
  return nullptr;
}

// prefs set KEY int|text VALUE; a text value runs to the end of the line.
void SetPref(PrefStore& prefs, std::string_view args) {
  // "name text Hello  world" splits into key "name", kind "text" and value "Hello  world": blanks
  // inside the value survive, those around it do not. A missing kind arrives as empty text and
  // ends in the last branch.
  const auto [key, typed] = SplitWord(Required(args, "prefs key"));
  const auto [kind, value] = SplitWord(typed);
  if (kind == "int")
    prefs.SetInt(key, ParseNumber<std::int32_t>(Required(value, "int value"), "prefs int"));
  else if (kind == "text")
    prefs.SetString(key, Required(value, "text value"));
  else
    throw Error("prefs set KEY takes int or text, got '" + std::string(kind) + "'");
}

// A key that is absent is an answer here, not an error, so a script can print a preference before
// it is set.
std::string PrefShown(const PrefStore& prefs, std::string_view key) {
  for (const auto& entry : prefs.All()) {
    if (entry.key != key) continue;
    if (const auto* number = std::get_if<std::int32_t>(&entry.value))
      return std::to_string(*number);
    return std::get<std::string>(entry.value);
  }
  return "(not set)";
}

bool RunsFrames(std::string_view command) {
  return command == "frames" || command == "wait" || command == "tap" || command == "key";
}

// Lines that change the scene between frames, after the last frame was drawn.
bool ChangesTheSceneAtOnce(std::string_view command) {
  return command == "click" || command == "call";
}

}  // namespace

ScriptDriver::ScriptDriver(Engine& engine, std::function<bool()> stepFrame, std::ostream& out,
                           ScreenshotFolder screenshots)
    : engine_(engine),
      stepFrame_(std::move(stepFrame)),
      runDrawing_(engine.frameDrawing()),
      out_(out),
      screenshots_(std::move(screenshots)) {}

ScriptDriver::Outcome ScriptDriver::RunFile(const std::string& path, std::ostream& err) {
  std::string whyNot;
  const std::optional<std::string> text = Files::ReadAll(path, kMaxScriptBytes, &whyNot);
  if (!text) {
    err << "script " << PrintableText(path, path.size()) << ": cannot be read: " << whyNot << "\n";
    return Outcome::Failed;
  }
  // The lines are all collected before the first one runs, because DrawingFor has to read past the
  // current line.
  std::vector<std::string> lines;
  std::istringstream in(*text);
  for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
  Outcome outcome = Outcome::Ended;
  for (std::size_t i = 0; i < lines.size() && outcome == Outcome::Ended; ++i) {
    // Set before the line runs, since it governs the frames that line steps. A run that draws
    // every frame is left alone: there is no drawing to save.
    if (runDrawing_ != FrameDrawing::EveryFrame) engine_.SetFrameDrawing(DrawingFor(lines, i));
    try {
      if (!RunLine(lines[i])) outcome = Outcome::Quit;
    } catch (const std::exception& error) {
      // Lines count from 1, with blank and comment lines included, to match what an editor shows.
      err << "script " << PrintableText(path, path.size()) << ":" << i + 1 << ": "
          << PrintableText(error.what()) << "\n";
      outcome = Outcome::Failed;
    }
  }
  // Reached after Ended, Quit and Failed alike, because a failing line is caught inside the loop.
  engine_.SetFrameDrawing(runDrawing_);
  return outcome;
}

// Looks ahead from the line after `at`. With "frames 10", "click A", "screenshot x", the first
// line gets EveryFrame: a frame put off until the screenshot would be drawn after the click had
// changed the scene. Without the click, putting it off is harmless and WhenAPictureMayFollow is
// enough.
FrameDrawing ScriptDriver::DrawingFor(const std::vector<std::string>& lines, std::size_t at) const {
  bool changed = false;
  for (std::size_t i = at + 1; i < lines.size(); ++i) {
    const std::string_view command = SplitWord(lines[i]).first;
    if (command == "screenshot")
      return changed ? FrameDrawing::EveryFrame : FrameDrawing::WhenAPictureMayFollow;
    // Later frames replace this line's last one before any picture is taken, so no picture depends
    // on it.
    if (RunsFrames(command)) return runDrawing_;
    if (command == "quit") break;
    changed = changed || ChangesTheSceneAtOnce(command);
  }
  // The run's own last picture, if it takes one, comes after this.
  return changed && runDrawing_ == FrameDrawing::WhenAPictureMayFollow ? FrameDrawing::EveryFrame
                                                                        : runDrawing_;
}

bool ScriptDriver::RunLine(std::string_view line) {
  using Handler = void (ScriptDriver::*)(std::string_view);
  // Built once and shared by all drivers, which is why it holds member pointers and not bound
  // calls. "quit" stays out because a handler has no result with which to stop the script.
  static const std::map<std::string_view, Handler> kCommands = {
      {"frames", &ScriptDriver::Frames}, {"wait", &ScriptDriver::Wait},
      {"tap", &ScriptDriver::Tap},       {"key", &ScriptDriver::Key},
      {"scroll", &ScriptDriver::Scroll},
      {"click", &ScriptDriver::Click},   {"call", &ScriptDriver::Call},
      {"prefs", &ScriptDriver::Prefs},   {"print", &ScriptDriver::Print},
      {"expect", &ScriptDriver::Expect}, {"screenshot", &ScriptDriver::Screenshot},
  };
  const auto [command, args] = SplitWord(line);
  // The empty test must come first, as front() needs a character. An indented "#" is skipped as
  // well, since the word is already trimmed.
  if (command.empty() || command.front() == '#') return true;
  if (command == "quit") {
    if (!args.empty()) throw Error("quit takes no arguments");
    return false;
  }
  const auto handler = kCommands.find(command);
  if (handler == kCommands.end()) throw Error("unknown command '" + std::string(command) + "'");
  (this->*handler->second)(args);
  // Handlers return nothing, so a run that ended during one is noticed through ended_.
  return !ended_;
}

bool ScriptDriver::Step() {
  // Once stepFrame_ has returned false it is not called again.
  if (!ended_) ended_ = !stepFrame_();
  return !ended_;
}

void ScriptDriver::Frames(std::string_view args) {
  const auto count = ParseCount<std::int64_t>(args, "frames N");
  // Zero runs no frame, and a run that ends early cuts the count short without an error.
  for (std::int64_t i = 0; i < count && Step(); ++i) {
  }
}

void ScriptDriver::Wait(std::string_view args) {
  const double seconds = ParseCount<double>(args, "wait SECONDS");
  // Real (fixed-step) seconds, so a paused game cannot stall the script; the
  // small margin absorbs the rounding of summed float steps.
  const double until = engine_.clock().unscaledTime + seconds - 1e-6;
  while (engine_.clock().unscaledTime < until && Step()) {
  }
}

void ScriptDriver::Tap(std::string_view args) {
  const auto words = Words(args);
  if (words.size() != 0 && words.size() != 2) throw Error("tap takes no point or X Y");
  Vec2 point;
  if (words.size() == 2)
    point = {ParseNumber<float>(words[0], "tap X"), ParseNumber<float>(words[1], "tap Y")};
  // Queued before the step so that the frame about to run can take it. With no words the point is
  // a default-constructed Vec2.
  engine_.input().QueueTap(point);
  Step();
}

void ScriptDriver::Scroll(std::string_view args) {
  const auto words = Words(args);
  if (words.size() != 3) throw Error("scroll takes X Y NOTCHES");
  // All three numbers are parsed before the call, so a bad one throws with nothing queued.
  engine_.input().QueueWheel(
      {ParseNumber<float>(words[0], "scroll X"), ParseNumber<float>(words[1], "scroll Y")},
      ParseNumber<float>(words[2], "scroll NOTCHES"));
  Step();
}

void ScriptDriver::Key(std::string_view args) {
  const std::optional<KeyCode> key = ParseKeyCode(Required(args, "key name"));
  if (!key)
    throw Error("unknown key '" + std::string(Trim(args)) + "' (" + kKeyCodeNames + ")");
  engine_.input().QueueKeyDown(*key);
  Step();
}

void ScriptDriver::Click(std::string_view args) {
  // The whole argument is the path, so object names may contain blanks.
  const std::string_view path = Required(args, "object path");
  auto* button = FindObject(path).GetComponent<Button>();
  if (!button) throw Error("'" + std::string(path) + "' has no Button");
  // A refused click fails the script here, instead of letting later lines run on a scene that
  // never changed.
  if (!button->Click())
    throw Error("button '" + std::string(path) + "' is hidden or not interactable");
}

void ScriptDriver::Call(std::string_view args) {
  const auto [target, rest] = SplitWord(Required(args, "Component.Operation"));
  // The first dot splits the target: "Shop.Buy 3" looks for operation "Buy" on a "Shop" component
  // with one argument, "3". Either side being empty is refused.
  const auto dot = target.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == target.size())
    throw Error("expected Component.Operation, got '" + std::string(target) + "'");
  const std::string_view typeName = target.substr(0, dot);
  Component* component = FindComponent(typeName);
  if (!component) throw Error("no live " + std::string(typeName) + " component");
  const Operation* operation = component->Operations().Find(target.substr(dot + 1));
  if (!operation)
    throw Error(std::string(typeName) + " has no operation '" +
                std::string(target.substr(dot + 1)) + "'");
  // The arguments are checked in full before the operation starts, so a bad one leaves the
  // component untouched.
  operation->call(*component, ParseArguments(*operation, target, Words(rest)));
}

void ScriptDriver::Prefs(std::string_view args) {
  const auto [action, rest] = SplitWord(Required(args, "prefs set|get|delete"));
  // Handled before the one-key check below, because set takes more words.
  if (action == "set") return SetPref(engine_.prefs(), rest);
  if (action != "get" && action != "delete")
    throw Error("unknown prefs action '" + std::string(action) + "' (set, get or delete)");
  const auto words = Words(rest);
  if (words.size() != 1) throw Error("prefs " + std::string(action) + " takes one key");
  if (action == "delete")
    engine_.prefs().DeleteKey(words[0]);
  else
    out_ << words[0] << ": " << PrefShown(engine_.prefs(), words[0]) << "\n";
}

void ScriptDriver::Print(std::string_view args) {
  const std::string_view path = Required(args, "object path");
  out_ << path << ": " << Shown(path) << "\n";
}

void ScriptDriver::Expect(std::string_view args) {
  // Only the first "==" separates, so the expected value may contain another but the path may not.
  const auto separator = args.find("==");
  if (separator == std::string_view::npos) throw Error("expected 'expect PATH == VALUE'");
  const std::string_view path = Required(args.substr(0, separator), "object path");
  // Trim, not Required: "expect PATH ==" is valid and checks for an empty label. The shown text is
  // not trimmed, so a label with outer blanks cannot match.
  const std::string_view expected = Trim(args.substr(separator + 2));
  const std::string shown = Shown(path);
  if (shown != expected)
    throw Error("expect " + std::string(path) + ": got '" + shown + "', expected '" +
                std::string(expected) + "'");
}

void ScriptDriver::Screenshot(std::string_view args) {
  const std::string_view file = Required(args, "screenshot file");
  // The last frame may have been put off, and Save writes the renderer's last frame, so the
  // drawing has to come first.
  engine_.DrawPutOffFrame();
  screenshots_.Save(engine_.renderer(), file);
}

GameObject& ScriptDriver::FindObject(std::string_view path) const {
  SceneManager& scenes = engine_.scenes();
  // A path present in both places resolves to the active scene. Without an active scene only the
  // persistent one is searched.
  GameObject* object = scenes.HasActive() ? scenes.active().Find(path) : nullptr;
  if (!object) object = scenes.persistent().Find(path);
  if (!object) throw Error("no object at '" + std::string(path) + "'");
  return *object;
}

std::string ScriptDriver::Shown(std::string_view path) const {
  const GameObject& object = FindObject(path);
  // A label's text is shown even when its object is inactive, so print and expect cannot tell its
  // active state.
  if (const auto* text = object.GetComponent<Text>()) return text->text;
  return object.activeInHierarchy() ? "active" : "inactive";
}

}  // namespace spindrop
