/*
 * Holds BinaryFormatter to the .NET binary serialization format, using save messages built by hand
 * from named pieces and one message written by .NET. The save messages are checked in both
 * directions: Serialize must give their exact bytes and Deserialize the matching records. Round
 * trips then cover values the fixtures lack, and other tests damage the messages by cutting,
 * changing or patching bytes. Bad input has to surface as BinaryFormatError and a date that cannot
 * be written as std::invalid_argument. The patch offsets follow from the layout of kSaveDateTime,
 * so the two must change together.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/storage/BinaryFormatter.h"

namespace spindrop {
namespace {

// Takes unsigned values because 0xFF does not fit a signed char without narrowing, which a braced
// list rejects; the cast then keeps the low eight bits. Appending one by one also keeps zero
// bytes, where a literal read as a C string would stop at the first.
std::string Bytes(std::initializer_list<unsigned> values) {
  std::string bytes;
  for (unsigned value : values) bytes.push_back(static_cast<char>(value));
  return bytes;
}

// --- Fixtures worked out by hand from the format, piece by piece ---

// clang-format off
// Serialization header: record 0, root id 1, header id -1, version 1.0.
const std::string kHeader = Bytes({0x00,
                                   0x01, 0x00, 0x00, 0x00,
                                   0xFF, 0xFF, 0xFF, 0xFF,
                                   0x01, 0x00, 0x00, 0x00,
                                   0x00, 0x00, 0x00, 0x00});
// Binary library: record 12, library id 2, name of 70 (0x46) bytes.
const std::string kLibrary =
    Bytes({0x0C, 0x02, 0x00, 0x00, 0x00, 0x46}) +
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// Class with members and types: record 5, object id 1.
const std::string kClassRecord = Bytes({0x05, 0x01, 0x00, 0x00, 0x00});
const std::string kTwoMembers = Bytes({0x02, 0x00, 0x00, 0x00});
const std::string kLibraryTwo = Bytes({0x02, 0x00, 0x00, 0x00});
const std::string kMessageEnd = Bytes({0x0B});

// This text has to equal the one inside kLibrary, whose length byte 0x46 has to match it as well.
constexpr const char* kLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// 2024-03-05 14:30:15.1234567: 638452458151234567 ticks = 0x08DC3D20C6144C07.
constexpr std::int64_t kTicks = 0x08DC3D20C6144C07;
// The ticks little-endian, with kind local (2) in the top two bits: 0x08 | 0x80 = 0x88.
const std::string kLocalTime = Bytes({0x07, 0x4C, 0x14, 0xC6, 0x20, 0x3D, 0xDC, 0x88});

// The strings here are built at program start in the order they are defined, so each piece has to
// stay above the messages that join it. After the class name come the member names, their types,
// the library id, and then the values in the same order as the names. The whole is 158 bytes long.
const std::string kSaveDateTime =
    kHeader +
    kLibrary +
    kClassRecord +
    Bytes({0x17}) + "Tovek.Time.SaveDateTime" +  // class name, 23 bytes
    kTwoMembers +
    Bytes({0x04}) + "time" +
    Bytes({0x05}) + "index" +
    Bytes({0x00, 0x00}) +              // binary types: primitive, primitive
    Bytes({0x0D, 0x08}) +              // primitive types: DateTime, Int32
    kLibraryTwo +
    kLocalTime +                       // time
    Bytes({0x03, 0x00, 0x00, 0x00}) +  // index 3
    kMessageEnd;

const std::string kSaveDaily =
    kHeader +
    kLibrary +
    kClassRecord +
    Bytes({0x14}) + "Tovek.Time.SaveDaily" +  // class name, 20 bytes
    kTwoMembers +
    Bytes({0x04}) + "time" +
    Bytes({0x03}) + "dia" +
    Bytes({0x00, 0x00}) +              // binary types: primitive, primitive
    Bytes({0x0D, 0x08}) +              // primitive types: DateTime, Int32
    kLibraryTwo +
    kLocalTime +                       // time
    Bytes({0x04, 0x00, 0x00, 0x00}) +  // dia 4
    kMessageEnd;

const std::string kSaveRewardActive =
    kHeader +
    kLibrary +
    kClassRecord +
    Bytes({0x1B}) + "Tovek.Time.SaveRewardActive" +  // class name, 27 bytes
    kTwoMembers +
    Bytes({0x08}) + "timePass" +
    Bytes({0x05}) + "index" +
    Bytes({0x00, 0x00}) +              // binary types: primitive, primitive
    Bytes({0x08, 0x08}) +              // primitive types: Int32, Int32
    kLibraryTwo +
    Bytes({0xA5, 0x01, 0x00, 0x00}) +  // timePass 421 = 0x1A5
    Bytes({0x02, 0x00, 0x00, 0x00}) +  // index 2
    kMessageEnd;
// clang-format on

const DateTime kLocal{kTicks, DateTime::Kind::Local};

struct RecordCase {
  const char* name;
  BinaryRecord record;
  const std::string& bytes;
};

// Pairs each record with its bytes once, so writing and reading are tested against the same table.
// The order matters to the trailing-bytes test, which takes index 2 as SaveRewardActive.
std::vector<RecordCase> SaveRecordCases() {
  return {
      {"SaveDateTime",
       {kLibraryName, "Tovek.Time.SaveDateTime", {{"time", kLocal}, {"index", 3}}},
       kSaveDateTime},
      {"SaveDaily",
       {kLibraryName, "Tovek.Time.SaveDaily", {{"time", kLocal}, {"dia", 4}}},
       kSaveDaily},
      {"SaveRewardActive",
       {kLibraryName, "Tovek.Time.SaveRewardActive", {{"timePass", 421}, {"index", 2}}},
       kSaveRewardActive},
  };
}

void ExpectSameRecord(const BinaryRecord& actual, const BinaryRecord& expected) {
  EXPECT_EQ(actual.libraryName, expected.libraryName);
  EXPECT_EQ(actual.className, expected.className);
  // A failed ASSERT leaves only this helper, before the loop can index past a shorter list; the
  // calling test carries on.
  ASSERT_EQ(actual.members.size(), expected.members.size());
  for (std::size_t i = 0; i < expected.members.size(); ++i) {
    EXPECT_EQ(actual.members[i].name, expected.members[i].name);
    EXPECT_EQ(actual.members[i].value, expected.members[i].value) << actual.members[i].name;
  }
}

TEST(BinaryFormatterTest, WritesEachSaveRecordByteForByte) {
  for (const RecordCase& c : SaveRecordCases())
    EXPECT_EQ(BinaryFormatter::Serialize(c.record), c.bytes) << c.name;
}

TEST(BinaryFormatterTest, ReadsEachSaveRecord) {
  for (const RecordCase& c : SaveRecordCases()) {
    SCOPED_TRACE(c.name);
    ExpectSameRecord(BinaryFormatter::Deserialize(c.bytes), c.record);
  }
}

// --- Messages written by the .NET binary formatter itself (Mono 6.8) ---

// Probe.AllTypes { bool flag = true; int count = -2; long big = -5000000000;
// double ratio = 0.1; string name = "spindrop"; string alias = name (the same
// string object); string none = null; DateTime when = 2001-02-03 04:05:06 UTC }
// in a library of version 1.2.3.4.
const std::string kDotNetAllTypes = Bytes(
    {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
     0x00, 0x0C, 0x02, 0x00, 0x00, 0x00, 0x46, 0x41, 0x73, 0x73, 0x65, 0x6D, 0x62, 0x6C, 0x79, 0x2D,
     0x43, 0x53, 0x68, 0x61, 0x72, 0x70, 0x2C, 0x20, 0x56, 0x65, 0x72, 0x73, 0x69, 0x6F, 0x6E, 0x3D,
     0x31, 0x2E, 0x32, 0x2E, 0x33, 0x2E, 0x34, 0x2C, 0x20, 0x43, 0x75, 0x6C, 0x74, 0x75, 0x72, 0x65,
     0x3D, 0x6E, 0x65, 0x75, 0x74, 0x72, 0x61, 0x6C, 0x2C, 0x20, 0x50, 0x75, 0x62, 0x6C, 0x69, 0x63,
     0x4B, 0x65, 0x79, 0x54, 0x6F, 0x6B, 0x65, 0x6E, 0x3D, 0x6E, 0x75, 0x6C, 0x6C, 0x05, 0x01, 0x00,
     0x00, 0x00, 0x0E, 0x50, 0x72, 0x6F, 0x62, 0x65, 0x2E, 0x41, 0x6C, 0x6C, 0x54, 0x79, 0x70, 0x65,
     0x73, 0x08, 0x00, 0x00, 0x00, 0x04, 0x66, 0x6C, 0x61, 0x67, 0x05, 0x63, 0x6F, 0x75, 0x6E, 0x74,
     0x03, 0x62, 0x69, 0x67, 0x05, 0x72, 0x61, 0x74, 0x69, 0x6F, 0x04, 0x6E, 0x61, 0x6D, 0x65, 0x05,
     0x61, 0x6C, 0x69, 0x61, 0x73, 0x04, 0x6E, 0x6F, 0x6E, 0x65, 0x04, 0x77, 0x68, 0x65, 0x6E, 0x00,
     0x00, 0x00, 0x00, 0x01, 0x01, 0x01, 0x00, 0x01, 0x08, 0x09, 0x06, 0x0D, 0x02, 0x00, 0x00, 0x00,
     0x01, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x0E, 0xFA, 0xD5, 0xFE, 0xFF, 0xFF, 0xFF, 0x9A, 0x99, 0x99,
     0x99, 0x99, 0x99, 0xB9, 0x3F, 0x06, 0x03, 0x00, 0x00, 0x00, 0x08, 0x73, 0x70, 0x69, 0x6E, 0x64,
     0x72, 0x6F, 0x70, 0x09, 0x03, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x05, 0x2C, 0xA0, 0xAD, 0x5B, 0xC2,
     0x48, 0x0B});

TEST(BinaryFormatterTest, ReadsEveryMemberTypeAsDotNetWritesIt) {
  const BinaryRecord record = BinaryFormatter::Deserialize(kDotNetAllTypes);
  EXPECT_EQ(record.libraryName,
            "Assembly-CSharp, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null");
  EXPECT_EQ(record.className, "Probe.AllTypes");
  EXPECT_EQ(record.Get<bool>("flag"), true);
  EXPECT_EQ(record.Get<std::int32_t>("count"), -2);
  EXPECT_EQ(record.Get<std::int64_t>("big"), -5000000000LL);
  EXPECT_EQ(record.Get<double>("ratio"), 0.1);
  EXPECT_EQ(record.Get<std::string>("name"), "spindrop");
  EXPECT_EQ(record.Get<std::string>("alias"), "spindrop");  // a reference to object 3
  // A null string reads as an empty one, so a user of the record cannot tell the two apart.
  EXPECT_EQ(record.Get<std::string>("none"), "");           // null
  // 2001-02-03 04:05:06 is 631167699060000000 ticks.
  EXPECT_EQ(record.Get<DateTime>("when"), (DateTime{631167699060000000, DateTime::Kind::Utc}));
}

TEST(BinaryFormatterTest, RoundTripsEveryMemberType) {
  const BinaryRecord record{"Lib",
                            "Some.Record",
                            {{"flag", false},
                             {"count", std::int32_t{-7}},
                             {"big", std::int64_t{1} << 40},
                             {"ratio", -2.5},
                             {"long text", std::string(300, 'x')},  // two-byte length
                             {"short text", std::string("ok")},
                             {"when", DateTime{DateTime::kMaxTicks, DateTime::Kind::Unspecified}}}};
  ExpectSameRecord(BinaryFormatter::Deserialize(BinaryFormatter::Serialize(record)), record);
}

TEST(BinaryFormatterTest, WritesLongLengthsSevenBitsAByte) {
  // 300 = 0b10'0101100: low seven bits 0x2C with the high bit set, then 0x02.
  const std::string bytes =
      BinaryFormatter::Serialize({std::string(300, 'L'), "C", {{"n", std::int32_t{0}}}});
  // The library record follows the header directly: one byte of record type, four of id, two of
  // length, and then the first letter of the name make up the 8 bytes compared.
  EXPECT_EQ(bytes.substr(kHeader.size(), 8),
            Bytes({0x0C, 0x02, 0x00, 0x00, 0x00, 0xAC, 0x02, 'L'}));
}

TEST(BinaryFormatterTest, StringsRoundTripAcrossEachLengthPrefixStep) {
  // One prefix byte holds up to 127, two up to 16383, three beyond.
  for (std::size_t length : {127u, 128u, 16383u, 16384u}) {
    SCOPED_TRACE(length);
    std::string text(length, 'a');
    text.back() = 'z';
    const BinaryRecord record{"Lib", "C", {{"text", text}}};
    const std::string bytes = BinaryFormatter::Serialize(record);
    EXPECT_EQ(BinaryFormatter::Deserialize(bytes).Get<std::string>("text"), text);
  }
}

TEST(BinaryFormatterTest, ReadsDateTimeKindsFromTheTopBits) {
  struct Case {
    unsigned topByte;
    DateTime::Kind kind;
  };
  // 0xC0: .NET's local time within the repeated hour of a DST change.
  for (const Case c : {Case{0x08, DateTime::Kind::Unspecified}, Case{0x48, DateTime::Kind::Utc},
                       Case{0x88, DateTime::Kind::Local}, Case{0xC8, DateTime::Kind::Local}}) {
    std::string bytes = kSaveDateTime;
    // Counted back from the end there are one byte of message end, four of index, and then the top
    // byte of the ticks, at 158 - 6 = 152. Its low six bits are 0x08 in all four cases, so only
    // the kind may differ.
    bytes[bytes.size() - 6] = static_cast<char>(c.topByte);
    const DateTime time = BinaryFormatter::Deserialize(bytes).Get<DateTime>("time");
    // The kind bits have to be masked off before the ticks are kept; left in, they would change
    // the date.
    EXPECT_EQ(time.ticks, kTicks) << c.topByte;
    EXPECT_EQ(time.kind, c.kind) << c.topByte;
  }
}

TEST(BinaryFormatterTest, RefusesToWriteDatesDotNetCannotHold) {
  // One step outside the range at either end; the round trip above shows that kMaxTicks itself is
  // accepted.
  for (std::int64_t ticks : {std::int64_t{-1}, DateTime::kMaxTicks + 1})
    EXPECT_THROW(BinaryFormatter::Serialize({"L", "C", {{"t", DateTime{ticks, {}}}}}),
                 std::invalid_argument);
}

TEST(BinaryFormatterTest, EveryTruncationIsAnError) {
  // The bound is exclusive, so even the longest cut, 157 of 158 bytes, lacks the message end.
  for (std::size_t length = 0; length < kSaveDateTime.size(); ++length)
    EXPECT_THROW(BinaryFormatter::Deserialize(kSaveDateTime.substr(0, length)), BinaryFormatError)
        << "length " << length;
}

// Only the kind of failure is checked, since a changed byte inside a name or a number can still
// give a valid message. Returning a record or throwing BinaryFormatError passes; any other
// exception, or a crash, fails the test.
TEST(BinaryFormatterTest, AnyChangedByteReadsOrFailsCleanly) {
  for (const std::string* message : {&kSaveDateTime, &kDotNetAllTypes}) {
    for (std::size_t at = 0; at < message->size(); ++at) {
      const auto original = static_cast<unsigned char>((*message)[at]);
      // Edges of lengths, counts and type numbers, and one-bit changes.
      for (unsigned value :
           {0x00u, 0x01u, 0x7Fu, 0x80u, 0xFFu, original ^ 0x01u, original ^ 0x80u}) {
        std::string bytes = *message;
        bytes[at] = static_cast<char>(value);
        try {
          BinaryFormatter::Deserialize(bytes);
        } catch (const BinaryFormatError&) {
        }
      }
    }
  }
}

// Replaces `length` bytes at `at` of the SaveDateTime fixture.
std::string Patched(std::size_t at, std::size_t length, const std::string& with) {
  // Copies the fixture first, since replace edits in place. A length of 0 inserts without removing
  // anything, and a replacement of another size moves all that follows it.
  return std::string(kSaveDateTime).replace(at, length, with);
}

// Offsets into kSaveDateTime.
constexpr std::size_t kLibraryRecordAt = 17;
// 17 + 5 = 22, past the record type byte and the four-byte library id.
constexpr std::size_t kLibraryNameLengthAt = kLibraryRecordAt + 5;
// 22 + 1 + 70 = 93, past the length byte and the 70 bytes of the name.
constexpr std::size_t kClassRecordAt = kLibraryNameLengthAt + 1 + 70;
// 93 + 5 + 1 + 23 = 122, past the record type and object id, a length byte and the class name.
constexpr std::size_t kMemberCountAt = kClassRecordAt + 5 + 1 + 23;
// 122 + 4 + 5 + 6 = 137, past the count and the names time and index, each with its length byte.
constexpr std::size_t kBinaryTypesAt = kMemberCountAt + 4 + 5 + 6;
// 139, after one binary type byte for each of the two members.
constexpr std::size_t kPrimitiveTypesAt = kBinaryTypesAt + 2;
// 141, after one primitive type byte for each of them.
constexpr std::size_t kClassLibraryAt = kPrimitiveTypesAt + 2;
// 145, after the four-byte library id; the DateTime comes first.
constexpr std::size_t kValuesAt = kClassLibraryAt + 4;

TEST(BinaryFormatterTest, MalformedMessagesSayWhatIsWrong) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;
  };
  // The expected texts also fix the order of the checks: the foreign text has 11 bytes, fewer than
  // the 17 of the header, yet must be called foreign and not truncated. The length bytes FF 01
  // give 127 + 128 = 255, more than is left, while FF FF FF FF 0F give 4294967295, beyond Int32.
  // The ticks case clears the top two bits and sets the other 62, which is past kMaxTicks.
  const Case cases[] = {
      {"foreign file", "{\"time\": 1}", "not a serialization stream"},
      {"empty file", "", "truncated"},
      {"version 2.0", Patched(9, 4, Bytes({0x02, 0x00, 0x00, 0x00})), "format version 2.0"},
      {"root is another object", Patched(1, 4, Bytes({0x07, 0x00, 0x00, 0x00})),
       "root is object 7"},
      {"length past the end", Patched(kLibraryNameLengthAt, 1, Bytes({0xFF, 0x01})),
       "runs past the end"},
      {"length beyond Int32",
       Patched(kLibraryNameLengthAt, 1, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x0F})), "bad length"},
      {"length of six bytes",
       Patched(kLibraryNameLengthAt, 1, Bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x00})), "bad length"},
      {"huge member count", Patched(kMemberCountAt, 4, Bytes({0xFF, 0xFF, 0xFF, 0x7F})),
       "member count 2147483647"},
      {"negative member count", Patched(kMemberCountAt, 4, Bytes({0xFF, 0xFF, 0xFF, 0xFF})),
       "member count -1"},
      {"class member type", Patched(kBinaryTypesAt, 1, Bytes({0x04})), "binary type 4"},
      {"decimal member", Patched(kPrimitiveTypesAt, 1, Bytes({0x05})), "primitive type 5"},
      {"unknown library", Patched(kClassLibraryAt, 1, Bytes({0x09})),
       "library the message does not"},
      {"library named twice", Patched(kClassRecordAt, 0, kLibrary), "named twice"},
      {"no class record", Patched(kClassRecordAt, 1, Bytes({0x04})), "record type 4"},
      {"ticks beyond 9999",
       Patched(kValuesAt, 8, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x3F})),
       "beyond year 9999"},
      {"no message end", Patched(kSaveDateTime.size() - 1, 1, Bytes({0x01})), "no message end"},
  };
  for (const Case& c : cases) {
    try {
      BinaryFormatter::Deserialize(c.bytes);
      ADD_FAILURE() << c.what << ": read without error";
    } catch (const BinaryFormatError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
          << c.what << ": " << error.what();
    }
  }
}

TEST(BinaryFormatterTest, StringMembersMustBeStringRecords) {
  // A string member whose value refers to an object that was never written.
  BinaryRecord record{"L", "C", {{"s", std::string("x")}}};
  std::string bytes = BinaryFormatter::Serialize(record);
  // Works because the string is the last member: 1 + 4 + 1 + 1 = 7 bytes of its record stand
  // before the end byte.
  const std::size_t valueAt = bytes.size() - 1 - 7;  // record 6, id, length 1, "x", end
  // Stops the test if the layout shifts, because the patches below would then hit other bytes and
  // could throw for the wrong reason.
  ASSERT_EQ(bytes[valueAt], 0x06);
  EXPECT_THROW(BinaryFormatter::Deserialize(
                   bytes.replace(valueAt, 7, Bytes({0x09, 0x05, 0x00, 0x00, 0x00}))),
               BinaryFormatError);
  // The replace above changed bytes in place, so the message is written again before the next
  // patch.
  bytes = BinaryFormatter::Serialize(record);
  EXPECT_THROW(BinaryFormatter::Deserialize(bytes.replace(valueAt, 1, Bytes({0x08}))),
               BinaryFormatError);
}

TEST(BinaryFormatterTest, LeavesBytesAfterTheMessageEndAlone) {
  // Other data may follow a message in the same string; reading ends at the message end record and
  // does not complain about the rest.
  ExpectSameRecord(BinaryFormatter::Deserialize(kSaveRewardActive + "trailing"),
                   SaveRecordCases()[2].record);
}

TEST(BinaryFormatterTest, GetNamesAMissingOrMistypedMember) {
  const BinaryRecord record = BinaryFormatter::Deserialize(kSaveDaily);
  EXPECT_EQ(record.Get<std::int32_t>("dia"), 4);
  try {
    record.Get<std::int32_t>("time");
    ADD_FAILURE() << "a DateTime read as Int32";
  } catch (const BinaryFormatError& error) {
    EXPECT_STREQ(error.what(), "Tovek.Time.SaveDaily.time is DateTime, expected Int32");
  }
  try {
    record.Get<std::int32_t>("index");
    ADD_FAILURE() << "a missing member was found";
  } catch (const BinaryFormatError& error) {
    EXPECT_STREQ(error.what(), "Tovek.Time.SaveDaily has no member 'index'");
  }
}

}  // namespace
}  // namespace spindrop
