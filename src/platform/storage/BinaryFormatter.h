#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/time/LocalClock.h"

namespace spindrop {

// Bytes that are not a record this reader understands, or a member that is
// missing or of another type. The message says what and where.
class BinaryFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The member types we read and write: Boolean, Int32, Int64, Double, String
// and DateTime. A null string reads as empty.
using BinaryValue = std::variant<bool, std::int32_t, std::int64_t, double, std::string, DateTime>;

// The .NET name of a value's type ("Int32").
const char* BinaryTypeName(const BinaryValue& value);

struct BinaryMember {
  std::string name;
  BinaryValue value;
};

// One object of a serialisable class whose fields are all primitives or
// strings: the class's full name, the library (assembly) that holds it, and
// its members in declared order.
struct BinaryRecord {
  std::string libraryName;
  std::string className;
  std::vector<BinaryMember> members;

  // The member's value; BinaryFormatError when it is missing or of another type.
  template <class T>
  const T& Get(std::string_view name) const {
    for (const BinaryMember& member : members) {
      if (member.name != name) continue;
      if (const T* value = std::get_if<T>(&member.value)) return *value;
      throw MemberTypeError(member, BinaryTypeName(BinaryValue(std::in_place_type<T>)));
    }
    throw MissingMemberError(name);
  }

 private:
  BinaryFormatError MemberTypeError(const BinaryMember& member, const char* expected) const;
  BinaryFormatError MissingMemberError(std::string_view name) const;
};

// The record format of the .NET binary formatter (MS-NRBF), for messages whose
// only object is one such record: the stream header, a library record, a class
// record with member names and types, the member values, the message end.
class BinaryFormatter {
 public:
  // The message as .NET writes it: root object 1 in library 2, strings from
  // object 3 on. std::invalid_argument for a date .NET cannot hold.
  static std::string Serialize(const BinaryRecord& record);
  // Reads a message that holds one record. Every length and count is checked
  // against the bytes at hand; anything else throws BinaryFormatError.
  static BinaryRecord Deserialize(std::string_view bytes);
};

}  // namespace spindrop
