/*
 * Writes a recording while the run goes on. The constructor writes the header, the settings and
 * the player's data; after that NoteInput gathers the input of a frame, EndFrame writes it out as
 * one line, and Close ends the file. Each line is flushed as it is written, so a killed run leaves
 * its earlier lines behind. Failing to open the file throws, but a later failed write only leaves
 * a message in failure_.
 */
#include "app/RecordingWriter.h"

#include <cstdio>
#include <stdexcept>

#include "app/RecordingFormat.h"

namespace spindrop {

namespace {

std::string Flag(bool on) { return on ? "1" : "0"; }

std::string AdsText(const AdOverrides& ads) {
  if (!ads.adNetwork) return "-";
  return Flag(*ads.adNetwork) + "," + Flag(ads.video.value_or(false)) + "," +
         Flag(ads.offerwall.value_or(false));
}

std::string OptionalNumber(const std::optional<double>& value) {
  return value ? RecordingFormat::Number(*value) : "-";
}

std::string RunLine(const Recording::Run& run) {
  const SceneOptions& scene = run.sceneOptions;
  // The keys must be the ones ParseRun takes: it refuses a line with a key missing or unknown, so
  // a new setting has to be added on both sides.
  return "run seed=" + std::to_string(run.seed) +
         " scenes=" + RecordingFormat::SceneListName(run.sceneList) + " demo=" + Flag(scene.demo) +
         " boss-only=" + Flag(scene.demoBossOnly) +
         " presentation=" + Flag(scene.demoPresentation) + " autoplay=" + Flag(run.autoplay) +
         " desktop=" + Flag(run.desktopNotifications) +
         " network=" + (run.network ? NetworkReachabilityName(*run.network) : "-") +
         " ads=" + AdsText(scene.ads) + " ad-fill=" + OptionalNumber(scene.ads.fill) +
         " ad-seconds=" + OptionalNumber(scene.ads.watchSeconds) +
         " ad-viewer=" + (scene.ads.viewer ? AdViewerAnswerWord(*scene.ads.viewer) : "-");
}

std::string PrefLine(const PrefStore::Entry& entry) {
  const auto* number = std::get_if<std::int32_t>(&entry.value);
  return "pref " + RecordingFormat::Word(entry.key) + " " +
         (number ? "i:" + std::to_string(*number)
                 : "t:" + RecordingFormat::Word(std::get<std::string>(entry.value)));
}

}  // namespace

// Binary mode keeps Windows from putting a carriage return before each end of line, where the
// reader expects the last digit of the check.
RecordingWriter::RecordingWriter(const std::string& path, const Recording::Run& run,
                                 const DataSnapshot& data)
    : path_(path), file_(path, std::ios::binary | std::ios::trunc) {
  if (!file_) throw std::runtime_error("cannot write the recording " + path);
  WriteLine(std::string(RecordingFormat::kMagic) + " " +
            std::to_string(RecordingFormat::kFormatVersion) + " " + SPINDROP_VERSION);
  WriteLine(RunLine(run));
  for (const PrefStore::Entry& entry : data.prefs) WriteLine(PrefLine(entry));
  for (const DataSnapshot::File& file : data.files)
    WriteLine("file " + RecordingFormat::Word(file.name) +
              " b:" + RecordingFormat::Base64(file.bytes));
}

void RecordingWriter::NoteInput(const InputEvent& event) {
  input_ += " ";
  input_ += RecordingFormat::Token(event);
}

// "FRAME STEP [w=TICKS] [INPUT...]": the wall clock as ticks since its last
// reading (the first since 0), so a frame costs a few bytes.
void RecordingWriter::EndFrame(std::int64_t frame, float deltaTime) {
  std::string line = std::to_string(frame) + " " + RecordingFormat::Number(deltaTime);
  // FrameParser adds these differences up again, so lastWallTicks_ moves only when one is written:
  // readings of 1000 and 1016 become "w=1000" and "w=16".
  if (wallTicks_) {
    line += " w=" + std::to_string(*wallTicks_ - lastWallTicks_);
    lastWallTicks_ = *wallTicks_;
    wallTicks_.reset();
  }
  line += input_;
  input_.clear();
  WriteLine(line);
}

void RecordingWriter::Close(std::int64_t frames, std::uint32_t reportCheck) {
  char check[9];
  std::snprintf(check, sizeof check, "%08x", static_cast<unsigned>(reportCheck));
  // The count must be the number of the last frame written, since the reader leaves frame 0 out.
  WriteLine("end " + std::to_string(frames) + " " + check);
  file_.close();
  // Closing can fail by itself, so the stream is tested once more.
  if (!file_ && failure_.empty()) failure_ = "cannot write the recording " + path_;
}

void RecordingWriter::WriteLine(std::string_view content) {
  file_ << RecordingFormat::Checked(content);
  file_.flush();
  if (!file_ && failure_.empty()) failure_ = "cannot write the recording " + path_;
}

}  // namespace spindrop
