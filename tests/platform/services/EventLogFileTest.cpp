/*
 * Appends records to an event log and reads the file back from disk while the log is still in use,
 * checking that each record is there at once and in the expected format. It also covers a file
 * that is moved, deleted or impossible to write between records. A temporary folder serves as the
 * engine's data folder, and the log, given only a file name, writes into it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/TempDir.h"
#include "platform/common/Log.h"
#include "platform/services/EventLogFile.h"
#include "platform/storage/Files.h"

namespace spindrop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class EventLogFileTest : public testing::Test {
 protected:
  static EngineSettings InFolder(const std::string& folder) {
    EngineSettings settings;
    settings.memoryPrefs = true;
    settings.dataDir = folder;
    return settings;
  }
  // The file's lines, in order.
  static std::vector<nlohmann::json> Records(const std::string& path) {
    // A missing file gives an empty list, while a line that is not whole JSON makes parse throw
    // and fails the test.
    std::vector<nlohmann::json> records;
    std::istringstream lines(Files::ReadAll(path, kAnySize).value_or(""));
    for (std::string line; std::getline(lines, line);)
      records.push_back(nlohmann::json::parse(line));
    return records;
  }
  // Their "event" fields.
  static std::vector<std::string> Events(const std::string& path) {
    std::vector<std::string> events;
    for (const nlohmann::json& record : Records(path)) events.push_back(record.at("event"));
    return events;
  }
  std::string Path() const { return folder_.File("outbox.jsonl"); }

  TempDir folder_;
  // Members are built in this order and destroyed in reverse: the engine needs the folder's path,
  // and the log is made once the engine has its data folder.
  Engine engine_{InFolder(folder_.path())};
  EventLogFile outbox_{"outbox.jsonl"};
};

// Nothing waits in a buffer: a run killed after a record has it in the file.
TEST_F(EventLogFileTest, EachRecordIsInTheFileAsSoonAsItIsAppended) {
  outbox_.Append("events", {{"event", "first"}});
  EXPECT_THAT(Events(Path()), ElementsAre("first"));
  outbox_.Append("events", {{"event", "second"}});
  EXPECT_THAT(Events(Path()), ElementsAre("first", "second"));
  const nlohmann::json first = Records(Path()).at(0);
  EXPECT_EQ(first.at("service"), "events");
  EXPECT_TRUE(first.contains("time"));
}

// Each line is byte for byte what the JSON library writes for the record, so
// the uploader's reader sees the format it always did.
TEST_F(EventLogFileTest, RecordsAreWrittenAsTheJsonLibraryWritesThem) {
  // The texts cover quotes and backslashes, control characters with and without a short escape,
  // and characters the library leaves as they are: the slash, the byte 0x7f and UTF-8 text.
  const std::string texts[] = {"enemy_10_destroyed",
                               "",
                               "say \"hi\" \\ a/b",
                               "tab\tnew\nline\r\b\f",
                               std::string("\x01\x1f\x7f", 3),
                               "Enemy 10 ★ Привет"};
  for (const std::string& text : texts)
    outbox_.Append("progression", {{"status", "Complete"}, {"part", text}});
  std::istringstream lines(Files::ReadAll(Path(), kAnySize).value_or(""));
  // One line for each text holds even for the one with a newline inside, because JSON writes it as
  // an escape.
  for (const std::string& text : texts) {
    std::string line;
    ASSERT_TRUE(std::getline(lines, line)) << text;
    // The time cannot be known beforehand, so it is taken from the line itself. The ordered type
    // keeps the keys as listed; the plain one would sort them and the text would not match.
    const nlohmann::ordered_json expected = {{"time", nlohmann::json::parse(line).at("time")},
                                             {"service", "progression"},
                                             {"status", "Complete"},
                                             {"part", text}};
    EXPECT_EQ(line, expected.dump()) << text;
  }
}

// The uploader may take the file away between records, either way.
TEST_F(EventLogFileTest, AFileTakenAwayIsMadeAfreshForTheNextRecord) {
  // A file handle kept open would go on writing to the renamed or deleted file. The check on the
  // renamed copy would then find the second record there.
  for (const bool renamed : {true, false}) {
    outbox_.Append("events", {{"event", "sent"}});
    const std::string away = Path() + ".sending";
    if (renamed)
      std::filesystem::rename(Path(), away);
    else
      std::filesystem::remove(Path());
    outbox_.Append("events", {{"event", "after"}});
    EXPECT_THAT(Events(Path()), ElementsAre("after")) << (renamed ? "renamed" : "removed");
    if (renamed) {
      EXPECT_THAT(Events(away), ElementsAre("sent"));
    }
    // Clears the path so the second round also begins without a file.
    std::filesystem::remove(Path());
  }
}

TEST_F(EventLogFileTest, AFileThatCannotBeWrittenIsLoggedOnceAndPlayGoesOn) {
  // A folder at the path stops the write even for root, which permission bits would not.
  std::filesystem::create_directory(Path());  // a folder where the file should be
  LogCapture log;
  outbox_.Append("events", {{"event", "lost"}});
  outbox_.Append("events", {{"event", "lost too"}});
  EXPECT_THAT(log.lines(),
              ElementsAre(HasSubstr("Cannot write " + Path() + "; events events are not kept")));
}

}  // namespace
}  // namespace spindrop
