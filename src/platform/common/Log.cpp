/*
 * Sends the static log calls through one process-wide logger, which starts with a stderr sink
 * alone. InitLogging and LogCapture replace that logger whole rather than altering its sinks, so a
 * line goes to whichever was installed last. A capture puts back the logger it found, so nested
 * captures must end in reverse order, and an InitLogging call made during a capture is undone when
 * it ends.
 */
#include "platform/common/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <mutex>
#include <vector>

#include "platform/storage/Files.h"

namespace spindrop {

namespace {

constexpr const char* kLoggerName = "spindrop";
constexpr const char* kLogFileName = "spindrop.log";
// Past this size the log moves to spindrop.1.log (replacing the one before)
// and starts again: two files at most, across every run.
constexpr std::size_t kMaxLogBytes = std::size_t{1} << 20;
constexpr std::size_t kRotatedLogs = 1;

// The level set here filters after the logger's own, so a quiet stderr can drop info lines that
// the file sink still receives.
std::shared_ptr<spdlog::sinks::sink> StderrSink(spdlog::level::level_enum level) {
  auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
  sink->set_level(level);
  sink->set_pattern("%^[%l]%$ %v");
  return sink;
}

std::shared_ptr<spdlog::logger> MakeLogger(std::vector<spdlog::sink_ptr> sinks) {
  auto logger = std::make_shared<spdlog::logger>(kLoggerName, sinks.begin(), sinks.end());
  logger->set_level(spdlog::level::info);
  // Lines are few; flushing each one keeps the file whole when the run dies.
  logger->flush_on(spdlog::level::info);
  return logger;
}

// Built on first use, so logging works before InitLogging. The reference lets callers assign a new
// logger in place.
std::shared_ptr<spdlog::logger>& CurrentLogger() {
  static std::shared_ptr<spdlog::logger> logger = MakeLogger({StderrSink(spdlog::level::info)});
  return logger;
}

// Collects "[level] message" lines for LogCapture.
class LineSink : public spdlog::sinks::base_sink<std::mutex> {
 public:
  explicit LineSink(std::shared_ptr<std::vector<std::string>> lines) : lines_(std::move(lines)) {}

 protected:
  // The base sink holds its mutex during this call, so the append needs no lock of its own. The
  // line is built from the raw payload, so no pattern applies.
  void sink_it_(const spdlog::details::log_msg& message) override {
    const auto level = spdlog::level::to_string_view(message.level);
    std::string line = "[";
    line.append(level.data(), level.size()).append("] ");
    line.append(message.payload.data(), message.payload.size());
    lines_->push_back(std::move(line));
  }
  void flush_() override {}

 private:
  std::shared_ptr<std::vector<std::string>> lines_;
};

// Passed as a view with its length, the message needs no terminator, and braces in it are not read
// as format fields.
void Write(spdlog::level::level_enum level, std::string_view message) {
  CurrentLogger()->log(level, spdlog::string_view_t(message.data(), message.size()));
}

}  // namespace

void Debug::Log(std::string_view message) { Write(spdlog::level::info, message); }

void Debug::LogWarning(std::string_view message) { Write(spdlog::level::warn, message); }

void Debug::LogError(std::string_view message) { Write(spdlog::level::err, message); }

void InitLogging(const std::string& dataFolder, bool quiet) {
  std::vector<spdlog::sink_ptr> sinks{
      StderrSink(quiet ? spdlog::level::warn : spdlog::level::info)};
  // Kept until the new logger is installed, so the warning reaches the new sinks; a failed file
  // leaves stderr working.
  std::string fileError;
  if (!dataFolder.empty()) {
    const std::string path = Files::Combine(dataFolder, kLogFileName);
    try {
      auto file =
          std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, kMaxLogBytes, kRotatedLogs);
      file->set_level(spdlog::level::info);
      file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
      sinks.push_back(std::move(file));
    } catch (const spdlog::spdlog_ex& error) {
      fileError = error.what();
    }
  }
  CurrentLogger() = MakeLogger(std::move(sinks));
  if (!fileError.empty()) Debug::LogWarning("No log file: " + fileError);
}

// The old logger is saved in the initializer list, before the body replaces it.
LogCapture::LogCapture()
    : lines_(std::make_shared<std::vector<std::string>>()), previous_(CurrentLogger()) {
  CurrentLogger() = MakeLogger({std::make_shared<LineSink>(lines_)});
}

LogCapture::~LogCapture() { CurrentLogger() = previous_; }

}  // namespace spindrop
