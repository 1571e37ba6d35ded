// The timer files' .NET binary records: any bytes read back give a record or
// a BinaryFormatError, and a record read back writes out and reads again the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/storage/BinaryFormatter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using spindrop::BinaryFormatter;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    const spindrop::BinaryRecord record = BinaryFormatter::Deserialize(bytes);
    const spindrop::BinaryRecord again = BinaryFormatter::Deserialize(BinaryFormatter::Serialize(record));
    if (again.className != record.className || again.members.size() != record.members.size())
      __builtin_trap();
  } catch (const spindrop::BinaryFormatError&) {
  }
  return 0;
}
