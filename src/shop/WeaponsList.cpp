/*
 * Builds the first collection and turns collections into JSON and back. FromJson parses the text,
 * passes each array item through RecordFrom and then checks the list as a whole. The helpers
 * report trouble by throwing, and FromJson turns the exception's message into its result, so a
 * caller gets a complete list or a reason, never part of a list.
 */
#include "shop/WeaponsList.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace spindrop {

namespace {

using Json = nlohmann::ordered_json;
using State = WeaponButton::WeaponState;
using Status = WeaponButton::WeaponStatus;

constexpr int kPriceStep = 400;

// The reference points into `object` and lasts only as long as it does.
const Json& Member(const Json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end()) throw std::invalid_argument(std::string("no \"") + name + "\"");
  return *found;
}

std::string TextMember(const Json& object, const char* name) {
  const Json& value = Member(object, name);
  if (!value.is_string()) throw std::invalid_argument(std::string("\"") + name + "\" is no text");
  return value.get<std::string>();
}

// A 32-bit whole number, as the game counts.
int IntMember(const Json& object, const char* name) {
  const Json& value = Member(object, name);
  // The type is tested before the value is read, so 1.5 and "1" are refused. Reading 64 bits lets
  // 3000000000 be compared with the limit of 2147483647 instead of being cut down to fit.
  const bool fits = value.is_number_integer() &&
                    value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                    value.get<std::int64_t>() <= std::numeric_limits<int>::max();
  if (!fits) throw std::invalid_argument(std::string("\"") + name + "\" is no 32-bit integer");
  return value.get<int>();
}

// A stored enumeration is its number, 0 or 1.
template <class Enum>
Enum EnumMember(const Json& object, const char* name) {
  // Checked before the cast so that no State or Status holds a value without a name.
  const int number = IntMember(object, name);
  if (number != 0 && number != 1)
    throw std::invalid_argument(std::string("\"") + name + "\" is " + std::to_string(number) +
                                ", not 0 or 1");
  return static_cast<Enum>(number);
}

// Members other than these seven are ignored, and so vanish at the next save. The names must match
// those ToJson writes.
Weapons RecordFrom(const Json& item) {
  if (!item.is_object()) throw std::invalid_argument("a weapon that is not an object");
  Weapons record;
  record.Sprite = TextMember(item, "Sprite");
  record.ID = IntMember(item, "ID");
  record.Name = TextMember(item, "Name");
  record.Price = IntMember(item, "Price");
  record.DesiredLevel = IntMember(item, "DesiredLevel");
  record.State = EnumMember<State>(item, "State");
  record.Status = EnumMember<Status>(item, "Status");
  return record;
}

// The shop uses an ID directly as an index into the records, which holds only while ID and
// position agree.
void CheckInvariants(const WeaponsList& list) {
  int selected = 0;
  for (std::size_t i = 0; i < list.Weapons.size(); ++i) {
    if (list.Weapons[i].ID != static_cast<int>(i))
      throw std::invalid_argument("record " + std::to_string(i) + " has ID " +
                                  std::to_string(list.Weapons[i].ID));
    if (list.Weapons[i].State == State::Selected) ++selected;
  }
  // An empty array fails here as well, with 0 in use.
  if (selected != 1)
    throw std::invalid_argument(std::to_string(selected) + " weapons in use instead of one");
}

}  // namespace

WeaponsList WeaponsList::FirstRun(int count) {
  WeaponsList list;
  for (int n = 0; n < count; ++n) {
    spindrop::Weapons& record = list.Weapons.emplace_back();
    record.ID = n;
    record.Sprite = "weapon_" + std::to_string(n);
    record.Name = "Weapon " + std::to_string(n);
    // Weapon 0 costs nothing, weapon 1 costs 400 and weapon 3 costs 1200.
    record.Price = kPriceStep * n;
    record.DesiredLevel = -1;
  }
  // A count of zero or less leaves the list empty, with no weapon 0 to mark.
  if (!list.Weapons.empty()) {
    list.Weapons[0].Status = Status::Purchased;
    list.Weapons[0].State = State::Selected;
  }
  return list;
}

std::string WeaponsList::ToJson() const {
  Json items = Json::array();
  for (const spindrop::Weapons& record : Weapons)
    items.push_back({{"Sprite", record.Sprite},
                     {"ID", record.ID},
                     {"Name", record.Name},
                     {"Price", record.Price},
                     {"DesiredLevel", record.DesiredLevel},
                     {"State", static_cast<int>(record.State)},
                     {"Status", static_cast<int>(record.Status)}});
  // The library reads a braced name and value pair as an object, giving the root that FromJson
  // expects.
  return Json{{"Weapons", items}}.dump();
}

std::variant<WeaponsList, std::string> WeaponsList::FromJson(const std::string& text) {
  try {
    const Json root = Json::parse(text);
    if (!root.is_object()) return std::string("the file is not a JSON object");
    WeaponsList list;
    const Json& items = Member(root, "Weapons");
    if (!items.is_array()) return std::string("\"Weapons\" is not an array");
    for (const Json& item : items)
      list.Weapons.push_back(RecordFrom(item));
    // Waits for the full list, because the number of weapons in use is known only after the last
    // record.
    CheckInvariants(list);
    return list;
  } catch (const std::exception& error) {
    return std::string(error.what());
  }
}

}  // namespace spindrop
