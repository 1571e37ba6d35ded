/*
 * Lets components be driven by operation name: words are read into typed values, values are
 * checked against an operation's argument list, and operations are looked up in a table kept per
 * component type. The first request for a type's name or operations fills its entry, and later
 * requests share it.
 */
#include "platform/scene/Operations.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "platform/common/TextNumbers.h"
#include "platform/scene/Component.h"

namespace spindrop {

namespace {

// What is known of one component type, worked out once.
struct TypeInfo {
  std::string name;
  OperationList operations;
};

std::string Demangled(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so free has to release it.
  std::unique_ptr<char, decltype(&std::free)> text(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  std::string full = status == 0 && text ? text.get() : type.name();
  // Drop the namespaces, not the ones inside template arguments.
  const std::size_t end = full.find('<');
  // Searching back from the first '<' turns "spindrop::Box<spindrop::Item>" into
  // "Box<spindrop::Item>".
  const std::size_t colons = full.rfind("::", end);
  return colons == std::string::npos ? full : full.substr(colons + 2);
}

// typeid sees the whole object, so a call through Component& still finds the derived class.
// DeclareOperations runs only on the first component met of a type, so what it declares must not
// depend on that component's state.
const TypeInfo& InfoOf(const Component& component) {
  static std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> known;
  const std::type_info& type = typeid(component);
  auto& slot = known[std::type_index(type)];
  if (!slot) {
    slot = std::make_unique<TypeInfo>();
    slot->name = Demangled(type);
    component.DeclareOperations(slot->operations);
  }
  return *slot;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // The four-iterator form also compares lengths; the casts are needed because tolower is
  // undefined for negative chars.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

template <class Number>
std::optional<Value> ParseNumber(std::string_view text) {
  const std::optional<Number> value = NumberIn<Number>(text);
  if (!value) return std::nullopt;
  return Value(*value);
}

// Holds only while ArgType keeps the order of Value's alternatives: an int has index 1, which is
// ArgType::Int.
ArgType TypeOfValue(const Value& value) { return static_cast<ArgType>(value.index()); }

}  // namespace

const char* ArgTypeName(ArgType type) {
  switch (type) {
    case ArgType::Bool:
      return "bool";
    case ArgType::Int:
      return "int";
    case ArgType::Float:
      return "float";
    case ArgType::Text:
      return "text";
  }
  return "unknown";
}

std::optional<Value> ParseValue(ArgType type, std::string_view text) {
  switch (type) {
    case ArgType::Bool:
      if (text == "1" || EqualsIgnoringCase(text, "true")) return Value(true);
      if (text == "0" || EqualsIgnoringCase(text, "false")) return Value(false);
      return std::nullopt;
    case ArgType::Int:
      return ParseNumber<int>(text);
    case ArgType::Float:
      return ParseNumber<float>(text);
    case ArgType::Text:
      return Value(std::string(text));
  }
  return std::nullopt;
}

// Types must match exactly: an int given for a float argument is refused, not converted. Check
// before using call, which reads the values by position without testing their count.
void CheckArguments(const Operation& operation, const std::vector<Value>& args,
                    std::string_view typeName) {
  std::string where(typeName);
  where.append(".").append(operation.name);
  if (args.size() != operation.args.size())
    throw std::invalid_argument(where + " takes " + std::to_string(operation.args.size()) +
                                " argument(s), got " + std::to_string(args.size()));
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (TypeOfValue(args[i]) == operation.args[i]) continue;
    throw std::invalid_argument(where + ": argument " + std::to_string(i + 1) + " must be " +
                                ArgTypeName(operation.args[i]) + ", got " +
                                ArgTypeName(TypeOfValue(args[i])));
  }
}

// Of two operations with one name, the first added is found.
const Operation* OperationList::Find(std::string_view name) const {
  for (const Operation& op : operations_)
    if (op.name == name) return &op;
  return nullptr;
}

void StartBoundRoutine(Component& component, Routine routine) {
  component.StartCoroutine(std::move(routine));
}

const OperationList& Component::Operations() const { return InfoOf(*this).operations; }

std::string Component::TypeName() const { return InfoOf(*this).name; }

}  // namespace spindrop
