/*
 * Builds a Recording from its text line by line, or gives the number of the first refused line and
 * the reason. Parse cuts a line at its end, CheckedWords verifies its check and splits it at
 * spaces, and TakeLine picks the parser by line number, first word and whether a frame was already
 * taken. The parsers throw BadLine, which Parse turns into an Error, so a half-read Recording is
 * not handed out. The Recording and the clock total in FrameParser carry over from line to line,
 * so the lines must be taken once each and in order.
 */
#include "app/RecordingReader.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

#include "app/RecordingFormat.h"
#include "platform/storage/Files.h"

namespace spindrop {

namespace {

// An hour of play is a few megabytes.
constexpr std::size_t kMaxRecordingBytes = std::size_t{1} << 30;

// A type of its own lets Parse catch refused lines alone; other exceptions, such as running out of
// memory, pass through to the caller.
struct BadLine : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  // The "<=" allows a pass at the very end of the text, so even an empty text gives one empty word
  // and words[0] can be read without asking. Two spaces in a row give an empty word between them,
  // which is how a preference with an empty key, "pref  t:", still has its three words.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// "key=value" words, each key once.
std::map<std::string_view, std::string_view> Settings(const std::vector<std::string_view>& words) {
  std::map<std::string_view, std::string_view> settings;
  // Word 0 is the line's own name, "run", so the settings start at 1.
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::size_t equals = words[i].find('=');
    // emplace leaves the map alone when the key is already there and says so in second, so a key
    // given twice is refused instead of one value silently winning.
    if (equals == std::string_view::npos ||
        !settings.emplace(words[i].substr(0, equals), words[i].substr(equals + 1)).second)
      throw BadLine("'" + std::string(words[i]) + "' is no setting of the run");
  }
  return settings;
}

// Hands out each setting once. Take removes what it returns, so whatever is left after the known
// keys were taken is unknown, and the order of the words in the line does not matter. Keys and
// values are views into the recording's text, which must outlive the parser.
class Parser {
 public:
  explicit Parser(std::map<std::string_view, std::string_view> settings)
      : settings_(std::move(settings)) {}

  std::string_view Take(std::string_view key) {
    const auto found = settings_.find(key);
    if (found == settings_.end()) throw BadLine("the run's " + std::string(key) + " is missing");
    // The view is copied out before the erase, which destroys the map's entry; the characters
    // themselves belong to the recording's text and stay.
    const std::string_view value = found->second;
    settings_.erase(found);
    return value;
  }
  bool Flag(std::string_view key) {
    const std::string_view value = Take(key);
    if (value != "0" && value != "1")
      throw BadLine(std::string(key) + " must be 0 or 1, not '" + std::string(value) + "'");
    return value == "1";
  }
  std::optional<double> OptionalNumber(std::string_view key) {
    const std::string_view value = Take(key);
    // "-" stands for a value that was not set. The key must still be there, since Take throws
    // without it.
    if (value == "-") return std::nullopt;
    const auto number = RecordingFormat::ParseDouble(value);
    // from_chars also reads "inf" and "nan" as numbers, so they have to be turned away here.
    if (!number || !std::isfinite(*number))
      throw BadLine(std::string(key) + " is no number: '" + std::string(value) + "'");
    return number;
  }
  void EnsureAllTaken() const {
    if (!settings_.empty())
      throw BadLine("unknown setting '" + std::string(settings_.begin()->first) + "'");
  }

 private:
  std::map<std::string_view, std::string_view> settings_;
};

SceneList ParseSceneList(std::string_view name) {
  const std::optional<SceneList> list = RecordingFormat::ParseSceneList(name);
  if (!list) throw BadLine("unknown scene list '" + std::string(name) + "'");
  return *list;
}

AdOverrides ParseAds(Parser& parser) {
  AdOverrides ads;
  const std::string_view services = parser.Take("ads");
  if (services != "-") {
    // The flags stand at 0, 2 and 4 with commas at 1 and 3, so the text is exactly five characters
    // long. With "-" all three stay unset, which is not the same as three zeros.
    if (services.size() != 5 || services[1] != ',' || services[3] != ',')
      throw BadLine("ads must be '-' or three flags like 1,0,1");
    for (std::size_t i : {0u, 2u, 4u})
      if (services[i] != '0' && services[i] != '1') throw BadLine("ads flags must be 0 or 1");
    ads.adNetwork = services[0] == '1';
    ads.video = services[2] == '1';
    ads.offerwall = services[4] == '1';
  }
  ads.fill = parser.OptionalNumber("ad-fill");
  ads.watchSeconds = parser.OptionalNumber("ad-seconds");
  const std::string_view viewer = parser.Take("ad-viewer");
  if (viewer != "-") {
    ads.viewer = ParseAdViewerAnswer(viewer);
    if (!ads.viewer) throw BadLine("unknown ad-viewer '" + std::string(viewer) + "'");
  }
  return ads;
}

Recording::Run ParseRun(const std::vector<std::string_view>& words) {
  if (words[0] != "run") throw BadLine("the second line must give the run's settings");
  Parser parser(Settings(words));
  Recording::Run run;
  const auto seed = RecordingFormat::ParseInteger(parser.Take("seed"));
  // The seed is read as 64 bits so that one too large is refused before the cast, which would turn
  // 4294967296 into 0.
  if (!seed || *seed < 0 || *seed > 0xffffffffLL) throw BadLine("the seed is no seed");
  run.seed = static_cast<std::uint32_t>(*seed);
  run.sceneList = ParseSceneList(parser.Take("scenes"));
  run.sceneOptions.demo = parser.Flag("demo");
  run.sceneOptions.demoBossOnly = parser.Flag("boss-only");
  run.sceneOptions.demoPresentation = parser.Flag("presentation");
  run.autoplay = parser.Flag("autoplay");
  run.desktopNotifications = parser.Flag("desktop");
  if (const std::string_view network = parser.Take("network"); network != "-") {
    run.network = ParseNetworkReachability(network);
    if (!run.network) throw BadLine("unknown network state '" + std::string(network) + "'");
  }
  run.sceneOptions.ads = ParseAds(parser);
  // This must come after the last Take. A setting added to the writer's run line has to be taken
  // above, or each new recording is refused here.
  parser.EnsureAllTaken();
  return run;
}

void CheckHeader(const std::vector<std::string_view>& words) {
  if (words.size() != 3 || words[0] != RecordingFormat::kMagic)
    throw BadLine("not a spindrop recording");
  // The format is compared before the program's version, so a recording that differs in both is
  // reported by its format.
  if (words[1] != std::to_string(RecordingFormat::kFormatVersion))
    throw BadLine("recording format " + std::string(words[1]) + ", this spindrop reads format " +
                  std::to_string(RecordingFormat::kFormatVersion));
  if (words[2] != SPINDROP_VERSION)
    throw BadLine("recorded by spindrop " + std::string(words[2]) + ", this is spindrop " +
                  SPINDROP_VERSION + "; only the same version plays a run the same way");
}

std::string ParseWordOrThrow(std::string_view word, const char* what) {
  auto bytes = RecordingFormat::ParseWord(word);
  if (!bytes) throw BadLine(std::string("bad ") + what + " '" + std::string(word) + "'");
  return *bytes;
}

PrefStore::Entry ParsePref(const std::vector<std::string_view>& words) {
  if (words.size() != 3) throw BadLine("pref takes a key and a value");
  // The 0 only holds the place until the prefix below decides the value's type.
  PrefStore::Entry entry{ParseWordOrThrow(words[1], "key"), 0};
  const std::string_view value = words[2];
  // The prefix keeps the type apart from the look of the value: "i:12" is the number 12 and "t:12"
  // is the text "12". A bare "t:" is an empty text.
  if (value.starts_with("i:")) {
    const auto number = RecordingFormat::ParseInteger(value.substr(2));
    if (!number || *number < INT32_MIN || *number > INT32_MAX)
      throw BadLine("pref value '" + std::string(value) + "' is no 32-bit integer");
    entry.value = static_cast<std::int32_t>(*number);
  } else if (value.starts_with("t:")) {
    entry.value = ParseWordOrThrow(value.substr(2), "text");
  } else {
    throw BadLine("a pref value starts with i: or t:");
  }
  return entry;
}

DataSnapshot::File ParseFile(const std::vector<std::string_view>& words) {
  if (words.size() != 3 || !words[2].starts_with("b:"))
    throw BadLine("file takes a name and b:DATA");
  DataSnapshot::File file{ParseWordOrThrow(words[1], "file name"), ""};
  // The name is unescaped before it is judged, so the check sees the name that will be stored:
  // "a%2fb" is tested as "a/b".
  if (!DataSnapshot::IsGameFile(file.name))
    throw BadLine("'" + file.name + "' is no file of the game's data folder");
  auto bytes = RecordingFormat::ParseBase64(words[2].substr(2));
  if (!bytes) throw BadLine("the file's data is not base64");
  file.bytes = std::move(*bytes);
  return file;
}

// One object must serve the whole recording, because a clock reading is stored as the ticks since
// the reading before it.
class FrameParser {
 public:
  Recording::Frame Parse(const std::vector<std::string_view>& words, std::int64_t expected) {
    const auto number = RecordingFormat::ParseInteger(words[0]);
    // The expected number is how many frames were taken so far, so frames run 0, 1, 2 without a
    // gap or a repeat.
    if (!number || *number != expected)
      throw BadLine("frame " + std::to_string(expected) + " expected, found '" +
                    std::string(words[0]) + "'");
    if (words.size() < 2) throw BadLine("the frame's step is missing");
    Recording::Frame frame;
    const auto delta = RecordingFormat::ParseFloat(words[1]);
    if (!delta || !std::isfinite(*delta) || *delta < 0.0f)
      throw BadLine("bad frame step '" + std::string(words[1]) + "'");
    frame.deltaTime = *delta;
    for (std::size_t i = 2; i < words.size(); ++i) {
      // The clock reading is only known right after the step. Anywhere else "w=" goes on to
      // ParseToken, which has no such letter and refuses it.
      if (i == 2 && words[i].starts_with("w=")) {
        const auto ticks = RecordingFormat::ParseInteger(words[i].substr(2));
        if (!ticks) throw BadLine("bad wall-clock reading '" + std::string(words[i]) + "'");
        // "w=1000" and a later "w=16" give the readings 1000 and 1016. A frame without "w=" leaves
        // the total as it is and its own wallTicks empty.
        lastWallTicks_ += *ticks;
        frame.wallTicks = lastWallTicks_;
        continue;
      }
      const auto event = RecordingFormat::ParseToken(words[i]);
      if (!event) throw BadLine("bad input '" + std::string(words[i]) + "'");
      frame.input.push_back(*event);
    }
    return frame;
  }

 private:
  std::int64_t lastWallTicks_ = 0;
};

// "end FRAMES CHECK": the frame count, and the check of the run's report.
std::uint32_t ParseClosing(const std::vector<std::string_view>& words, std::int64_t frames) {
  // With a wrong number of words count stays empty, and the throw below comes before words[2] is
  // touched. Frame 0 is not counted, so lines for frames 0 to 3 are closed by "end 3"; before any
  // frame line the count is -1, which is refused as well.
  const auto count = words.size() == 3 ? RecordingFormat::ParseInteger(words[1]) : std::nullopt;
  if (!count || *count != frames || frames < 0)
    throw BadLine("the closing line's frame count does not match the " +
                  std::to_string(std::max<std::int64_t>(frames, 0)) + " frames before it");
  if (words[2].size() != 8 ||
      words[2].find_first_not_of("0123456789abcdef") != std::string_view::npos)
    throw BadLine("the closing line's report check is not 8 hex digits");
  // Eight hex digits are at most ffffffff, which fits even a 32-bit unsigned long, and the digits
  // were tested above, so stoul has no reason to throw.
  return static_cast<std::uint32_t>(std::stoul(std::string(words[2]), nullptr, 16));
}

// The header, the run's settings, the player's data, the frames and the
// closing line, in that order.
void TakeLine(const std::vector<std::string_view>& words, std::int64_t lineNumber,
              Recording& recording, FrameParser& frames) {
  // Lines for preferences and files may be mixed, but only up to the first frame line. After it
  // they fall through to the last branch, where "pref" or "file" fails as a frame number.
  const bool beforeFrames = recording.frames.empty();
  if (lineNumber == 1)
    CheckHeader(words);
  else if (lineNumber == 2)
    recording.run = ParseRun(words);
  else if (words[0] == "pref" && beforeFrames)
    recording.data.prefs.push_back(ParsePref(words));
  else if (words[0] == "file" && beforeFrames)
    recording.data.files.push_back(ParseFile(words));
  else if (words[0] == "end")
    recording.reportCheck = ParseClosing(words, recording.frameCount());
  else
    recording.frames.push_back(
        frames.Parse(words, static_cast<std::int64_t>(recording.frames.size())));
}

// The line's content, split in words, after its check.
std::vector<std::string_view> CheckedWords(std::string_view line) {
  const std::optional<std::string_view> content = RecordingFormat::Content(line);
  if (!content) throw BadLine("the line fails its check (cut short or changed)");
  return Words(*content);
}

}  // namespace

RecordingReader::Result RecordingReader::Read(const std::string& path) {
  std::string whyNot;
  const std::optional<std::string> text = Files::ReadAll(path, kMaxRecordingBytes, &whyNot);
  if (!text) return Error{0, "cannot read the recording (" + whyNot + ")"};
  return Parse(*text);
}

RecordingReader::Result RecordingReader::Parse(std::string_view text) {
  Recording recording;
  FrameParser frames;
  std::int64_t lineNumber = 0;
  std::size_t start = 0;
  try {
    while (start < text.size()) {
      ++lineNumber;
      const std::size_t end = text.find('\n', start);
      // The last line needs its end of line too; without it the line is refused before its check
      // is even looked at.
      if (end == std::string_view::npos) throw BadLine("the line is cut short (no end of line)");
      const std::string_view line = text.substr(start, end - start);
      start = end + 1;
      // Only the closing line sets reportCheck, so it also tells that the recording is closed.
      if (recording.reportCheck) throw BadLine("nothing may follow the closing line");
      const std::vector<std::string_view> words = CheckedWords(line);
      TakeLine(words, lineNumber, recording, frames);
    }
    if (lineNumber == 0) return Error{1, "the recording is empty"};
    // Header, settings and data alone are refused, while frame 0 on its own is enough.
    if (recording.frames.empty())
      return Error{lineNumber, "the recording ends before its first frame"};
  } catch (const BadLine& bad) {
    return Error{lineNumber, bad.what()};
  }
  return recording;
}

}  // namespace spindrop
