/*
 * Writes one flat record as a .NET binary serialization message and reads such messages back. Both
 * directions follow one layout: stream header, library, class record with names and types, values
 * in member order, message end. Serialize appends through ByteWriter; Deserialize pulls through
 * ByteReader, whose position only moves forward, so the reading helpers must be called in the
 * layout's order. The class record yields the types that tell how each value is decoded. Malformed
 * input throws BinaryFormatError with a byte offset.
 */
#include "platform/storage/BinaryFormatter.h"

#include <bit>
#include <iterator>
#include <limits>
#include <map>

namespace spindrop {

namespace {

// Record, binary and primitive type numbers of the format.
enum RecordType : std::uint8_t {
  kSerializedStreamHeader = 0,
  kClassWithMembersAndTypes = 5,
  kBinaryObjectString = 6,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kBinaryLibrary = 12,
};
enum BinaryType : std::uint8_t { kPrimitive = 0, kString = 1 };
enum PrimitiveType : std::uint8_t {
  kNotPrimitive = 0,  // ours: the member is a string
  kBoolean = 1,
  kDouble = 6,
  kInt32 = 8,
  kInt64 = 9,
  kDateTime = 13,
};

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
// String objects are numbered from here, as 1 and 2 are taken by the root object and the library.
constexpr std::int32_t kFirstStringId = 3;
constexpr std::int32_t kNoHeaderId = -1;
constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;

// A DateTime keeps its kind in the top two bits and its ticks below them.
constexpr int kKindShift = 62;
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << kKindShift) - 1;
// .NET's local time in the repeated hour of a DST change; still local time.
constexpr std::uint64_t kLocalAmbiguousDst = 3;

struct MemberType {
  BinaryType binary;
  PrimitiveType primitive;
};

// Picks the type pair from the alternative the value holds now. A string gets the placeholder
// primitive, which Serialize leaves out because the format has no second type byte for strings.
MemberType TypeOf(const BinaryValue& value) {
  struct Visitor {
    MemberType operator()(bool) const { return {kPrimitive, kBoolean}; }
    MemberType operator()(std::int32_t) const { return {kPrimitive, kInt32}; }
    MemberType operator()(std::int64_t) const { return {kPrimitive, kInt64}; }
    MemberType operator()(double) const { return {kPrimitive, kDouble}; }
    MemberType operator()(const std::string&) const { return {kString, kNotPrimitive}; }
    MemberType operator()(const DateTime&) const { return {kPrimitive, kDateTime}; }
  };
  return std::visit(Visitor{}, value);
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

class ByteWriter {
 public:
  void Byte(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
  void Int32(std::int32_t value) { Little(static_cast<std::uint32_t>(value)); }
  void UInt64(std::uint64_t value) { Little(value); }
  // UTF-8 bytes after their count, seven bits to a byte, low bits first.
  void String(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    // The top bit of a byte says that more follow. A length of 300 is 2 * 128 + 44, so it goes out
    // as 0xAC (44 plus the top bit) and then 0x02.
    for (; length >= 0x80; length >>= 7) Byte(static_cast<std::uint8_t>(length | 0x80));
    Byte(static_cast<std::uint8_t>(length));
    bytes_.append(text);
  }
  std::string Take() { return std::move(bytes_); }

 private:
  template <class Unsigned>
  void Little(Unsigned value) {
    // Lowest byte first, whatever the machine's own order: an Int32 of 300 becomes 2C 01 00 00.
    for (std::size_t i = 0; i < sizeof value; ++i)
      Byte(static_cast<std::uint8_t>(value >> (8 * i)));
  }

  std::string bytes_;
};

// Reads the message front to back; every read names what it reads so that an
// error says where the bytes went wrong.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  std::size_t remaining() const { return bytes_.size() - position_; }
  std::size_t position() const { return position_; }

  std::uint8_t Byte(std::string_view what) {
    Need(1, what);
    return static_cast<std::uint8_t>(bytes_[position_++]);
  }
  std::int32_t Int32(std::string_view what) {
    return static_cast<std::int32_t>(Little<std::uint32_t>(what));
  }
  std::uint64_t UInt64(std::string_view what) { return Little<std::uint64_t>(what); }

  std::string String(std::string_view what) {
    const std::size_t start = position_;
    const std::uint32_t length = Length(what);
    // Checked before the copy, as substr would quietly shorten an overlong text instead of
    // failing.
    if (length > remaining())
      throw Error(start, "length " + std::to_string(length) + " of " + std::string(what) +
                             " runs past the end");
    std::string text(bytes_.substr(position_, length));
    position_ += length;
    return text;
  }

  BinaryFormatError Error(std::size_t at, const std::string& message) const {
    return BinaryFormatError("byte " + std::to_string(at) + ": " + message);
  }

 private:
  void Need(std::size_t count, std::string_view what) const {
    if (remaining() < count) throw Error(position_, "truncated in " + std::string(what));
  }

  template <class Unsigned>
  Unsigned Little(std::string_view what) {
    Need(sizeof(Unsigned), what);
    Unsigned value = 0;
    // The cast through an unsigned byte matters where char is signed: 0x80 would otherwise widen
    // to a negative number and set the higher bits too.
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i)
      value |= static_cast<Unsigned>(static_cast<std::uint8_t>(bytes_[position_ + i])) << (8 * i);
    position_ += sizeof(Unsigned);
    return value;
  }

  // At most five bytes of seven bits; the count must fit a non-negative Int32.
  std::uint32_t Length(std::string_view what) {
    const std::size_t start = position_;
    // Five groups of seven bits can reach 35 bits, so the sum is kept in 64 and compared with the
    // Int32 limit afterwards. The bytes AC 02 give 44 + (2 << 7) = 300.
    std::uint64_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      const std::uint8_t part = Byte(what);
      length |= static_cast<std::uint64_t>(part & 0x7f) << shift;
      // A clear top bit ends the number. One that is too large leaves the loop and shares the
      // error with a fifth byte that still promises more.
      if (!(part & 0x80)) {
        if (length > std::numeric_limits<std::int32_t>::max()) break;
        return static_cast<std::uint32_t>(length);
      }
    }
    throw Error(start, "bad length of " + std::string(what));
  }

  std::string_view bytes_;
  std::size_t position_ = 0;
};

// --- Writing ---

void WriteValue(ByteWriter& out, const BinaryValue& value, std::int32_t& nextStringId) {
  struct Visitor {
    ByteWriter& out;
    std::int32_t& nextStringId;
    void operator()(bool v) const { out.Byte(v ? 1 : 0); }
    void operator()(std::int32_t v) const { out.Int32(v); }
    void operator()(std::int64_t v) const { out.UInt64(static_cast<std::uint64_t>(v)); }
    void operator()(double v) const { out.UInt64(std::bit_cast<std::uint64_t>(v)); }
    void operator()(const std::string& v) const {
      // A string carries its own record byte and object id, unlike the primitives, which are bare
      // bytes whose type stands in the class record.
      out.Byte(kBinaryObjectString);
      out.Int32(nextStringId++);
      out.String(v);
    }
    void operator()(const DateTime& v) const {
      // The check keeps ticks out of the two kind bits; a count of -1, for one, would set both.
      if (v.ticks < 0 || v.ticks > DateTime::kMaxTicks)
        throw std::invalid_argument("DateTime ticks out of range: " + std::to_string(v.ticks));
      out.UInt64(static_cast<std::uint64_t>(v.ticks) | static_cast<std::uint64_t>(v.kind)
                                                           << kKindShift);
    }
  };
  std::visit(Visitor{out, nextStringId}, value);
}

// --- Reading ---

std::int32_t ReadHeader(ByteReader& in) {
  if (in.Byte("the stream header") != kSerializedStreamHeader)
    throw in.Error(0, "not a serialization stream (no stream header)");
  const std::int32_t rootId = in.Int32("the root id");
  in.Int32("the header id");
  const std::int32_t major = in.Int32("the major version");
  const std::int32_t minor = in.Int32("the minor version");
  // The reported offset 9 is where the major version starts: one record byte, then two ids of four
  // bytes.
  if (major != kMajorVersion || minor != kMinorVersion)
    throw in.Error(9, "format version " + std::to_string(major) + "." + std::to_string(minor) +
                          ", expected 1.0");
  return rootId;
}

void ReadLibrary(ByteReader& in, std::map<std::int32_t, std::string>& libraries) {
  const std::size_t start = in.position();
  const std::int32_t id = in.Int32("a library id");
  std::string name = in.String("a library name");
  // emplace leaves an existing id untouched and says so, which turns a repeated id into an error.
  if (!libraries.emplace(id, std::move(name)).second)
    throw in.Error(start, "library " + std::to_string(id) + " is named twice");
}

MemberType ReadMemberType(ByteReader& in, std::uint8_t binary, const std::string& member) {
  const std::size_t at = in.position();
  // A string has no further type byte, so reading one here would shift everything after it.
  if (binary == kString) return {kString, kNotPrimitive};
  if (binary != kPrimitive)
    throw in.Error(at, "member " + Quoted(member) + " has binary type " + std::to_string(binary) +
                           "; only primitives and strings are read");
  const std::uint8_t primitive = in.Byte("a primitive type");
  switch (primitive) {
    case kBoolean:
    case kDouble:
    case kInt32:
    case kInt64:
    case kDateTime:
      return {kPrimitive, static_cast<PrimitiveType>(primitive)};
    default:
      throw in.Error(at, "member " + Quoted(member) + " has primitive type " +
                             std::to_string(primitive) + ", which is not read");
  }
}

// The class record up to its values: name, member names and types, library.
std::vector<MemberType> ReadClass(ByteReader& in, std::int32_t rootId,
                                  const std::map<std::int32_t, std::string>& libraries,
                                  BinaryRecord& record) {
  const std::size_t start = in.position();
  const std::int32_t objectId = in.Int32("the object id");
  if (objectId != rootId)
    throw in.Error(start, "the class record is object " + std::to_string(objectId) +
                              ", the root is object " + std::to_string(rootId));
  record.className = in.String("the class name");
  const std::size_t countAt = in.position();
  const std::int32_t count = in.Int32("the member count");
  // Each member takes at least a name length and a type byte.
  if (count < 0 || static_cast<std::size_t>(count) > in.remaining() / 2)
    throw in.Error(countAt, "member count " + std::to_string(count) + " does not fit the message");
  for (std::int32_t i = 0; i < count; ++i)
    record.members.push_back({in.String("a member name"), BinaryValue()});
  std::vector<std::uint8_t> binaryTypes;
  // The types come in two runs after the names: a binary byte for every member, then a primitive
  // byte for the primitives alone. For an Int32, a string and a Boolean that is 0 1 0 and then 8
  // 1.
  for (std::int32_t i = 0; i < count; ++i) binaryTypes.push_back(in.Byte("a binary type"));
  std::vector<MemberType> types;
  for (std::int32_t i = 0; i < count; ++i)
    types.push_back(ReadMemberType(in, binaryTypes[i], record.members[i].name));
  const std::size_t libraryAt = in.position();
  // Deserialize has read the libraries before the class, so the id must already be in the map.
  const auto library = libraries.find(in.Int32("the library id"));
  if (library == libraries.end())
    throw in.Error(libraryAt, "the class names a library the message does not hold");
  record.libraryName = library->second;
  return types;
}

// Remembers the strings of one message by object id, so that a member may point back to an earlier
// string instead of repeating it.
class StringReader {
 public:
  std::string Read(ByteReader& in, const std::string& member) {
    const std::size_t at = in.position();
    const std::string what = "member " + Quoted(member);
    switch (in.Byte(what)) {
      case kBinaryObjectString: {
        const std::int32_t id = in.Int32(what);
        return strings_[id] = in.String(what);
      }
      case kMemberReference: {
        // References work backwards only: one to a string that comes later in the message fails
        // here.
        const auto earlier = strings_.find(in.Int32(what));
        if (earlier == strings_.end())
          throw in.Error(at, what + " refers to an object the message does not hold");
        return earlier->second;
      }
      case kObjectNull:
        // A null and an empty string come out alike; writing the record again gives a string
        // record, not a null.
        return {};
      default:
        throw in.Error(at, what + " is not a string record");
    }
  }

 private:
  std::map<std::int32_t, std::string> strings_;
};

DateTime ReadDateTime(ByteReader& in, const std::string& member) {
  const std::size_t at = in.position();
  const std::uint64_t raw = in.UInt64("member " + Quoted(member));
  // The top two bits are the kind. When they hold 3, the mask below clears both, and the result is
  // plain Local with its ticks unchanged.
  const std::uint64_t kind = raw >> kKindShift;
  const auto ticks = static_cast<std::int64_t>(raw & kTicksMask);
  if (ticks > DateTime::kMaxTicks)
    throw in.Error(at, "member " + Quoted(member) + " holds ticks beyond year 9999");
  return {ticks,
          kind == kLocalAmbiguousDst ? DateTime::Kind::Local : static_cast<DateTime::Kind>(kind)};
}

BinaryValue ReadPrimitive(ByteReader& in, PrimitiveType type, const std::string& member) {
  const std::string what = "member " + Quoted(member);
  switch (type) {
    case kBoolean:
      return in.Byte(what) != 0;
    case kInt32:
      return in.Int32(what);
    case kInt64:
      return static_cast<std::int64_t>(in.UInt64(what));
    case kDouble:
      return std::bit_cast<double>(in.UInt64(what));
    case kDateTime:
      return ReadDateTime(in, member);
    // Deserialize sends strings to StringReader, so this case is not expected here and ends in the
    // error below.
    case kNotPrimitive:
      break;
  }
  throw in.Error(in.position(), what + " has an unknown type");
}

}  // namespace

const char* BinaryTypeName(const BinaryValue& value) {
  static constexpr const char* kNames[] = {"Boolean", "Int32",  "Int64",
                                           "Double",  "String", "DateTime"};
  // The names are looked up by variant index, so they must keep the order of BinaryValue's
  // alternatives; the assertion catches a differing count, not a swapped order.
  static_assert(std::size(kNames) == std::variant_size_v<BinaryValue>);
  return kNames[value.index()];
}

BinaryFormatError BinaryRecord::MemberTypeError(const BinaryMember& member,
                                                const char* expected) const {
  return BinaryFormatError(className + "." + member.name + " is " + BinaryTypeName(member.value) +
                           ", expected " + expected);
}

BinaryFormatError BinaryRecord::MissingMemberError(std::string_view name) const {
  return BinaryFormatError(className + " has no member " + Quoted(name));
}

std::string BinaryFormatter::Serialize(const BinaryRecord& record) {
  ByteWriter out;
  out.Byte(kSerializedStreamHeader);
  out.Int32(kRootId);
  out.Int32(kNoHeaderId);
  out.Int32(kMajorVersion);
  out.Int32(kMinorVersion);

  // The library goes first because the class record refers to it by id, and ReadClass must find it
  // by then.
  out.Byte(kBinaryLibrary);
  out.Int32(kLibraryId);
  out.String(record.libraryName);

  out.Byte(kClassWithMembersAndTypes);
  out.Int32(kRootId);
  out.String(record.className);
  out.Int32(static_cast<std::int32_t>(record.members.size()));
  for (const BinaryMember& member : record.members) out.String(member.name);
  // Types are written in the same two runs that ReadClass expects, so these loops cannot be merged
  // into one.
  for (const BinaryMember& member : record.members) out.Byte(TypeOf(member.value).binary);
  for (const BinaryMember& member : record.members)
    if (const MemberType type = TypeOf(member.value); type.binary == kPrimitive)
      out.Byte(type.primitive);
  out.Int32(kLibraryId);

  // One counter runs across all members, so each string gets its own id, 3, 4 and so on, even when
  // the texts are equal.
  std::int32_t nextStringId = kFirstStringId;
  for (const BinaryMember& member : record.members) WriteValue(out, member.value, nextStringId);
  out.Byte(kMessageEnd);
  return out.Take();
}

BinaryRecord BinaryFormatter::Deserialize(std::string_view bytes) {
  ByteReader in(bytes);
  const std::int32_t rootId = ReadHeader(in);

  std::map<std::int32_t, std::string> libraries;
  std::uint8_t recordType;
  while ((recordType = in.Byte("a record type")) == kBinaryLibrary) ReadLibrary(in, libraries);
  // The loop above stops at the first byte that is not a library mark. That byte is already
  // consumed, hence the position less one in the error.
  if (recordType != kClassWithMembersAndTypes)
    throw in.Error(in.position() - 1, "record type " + std::to_string(recordType) +
                                          " where a class with member types belongs");

  BinaryRecord record;
  const std::vector<MemberType> types = ReadClass(in, rootId, libraries, record);
  StringReader strings;
  // Primitive values carry no type of their own, so each is decoded by the type at the same index
  // in the class record. One StringReader serves the whole loop, so references can cross between
  // members.
  for (std::size_t i = 0; i < types.size(); ++i) {
    BinaryMember& member = record.members[i];
    member.value = types[i].binary == kString ? BinaryValue(strings.Read(in, member.name))
                                              : ReadPrimitive(in, types[i].primitive, member.name);
  }
  // Like .NET, stop at the message end and leave whatever follows it alone.
  const std::size_t endAt = in.position();
  if (in.Byte("the message end") != kMessageEnd)
    throw in.Error(endAt, "more than one object, or no message end, after the record");
  return record;
}

}  // namespace spindrop
