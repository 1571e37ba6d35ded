#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace spindrop {

class Component;
class Routine;

// A typed argument of an operation that a control, a delayed call or a script
// line can reach by name.
using Value = std::variant<bool, int, float, std::string>;

enum class ArgType { Bool, Int, Float, Text };

const char* ArgTypeName(ArgType type);
// Reads a script or settings word as a value of the given type.
std::optional<Value> ParseValue(ArgType type, std::string_view text);

struct Operation {
  std::string name;
  std::vector<ArgType> args;
  std::function<void(Component&, const std::vector<Value>&)> call;
};

// Throws std::invalid_argument, naming the operation (as "Type.Name"), when the
// values do not fit its arguments in number and type.
void CheckArguments(const Operation& operation, const std::vector<Value>& args,
                    std::string_view typeName);

// Starts a routine returned by a bound operation on the component it belongs to.
void StartBoundRoutine(Component& component, Routine routine);

// The operations one component type offers by name. Built once per type from
// Component::DeclareOperations.
class OperationList {
 public:
  template <class C, class R, class... A>
  void Add(std::string name, R (C::*method)(A...)) {
    Operation op;
    op.name = std::move(name);
    op.args = {TypeOf<std::decay_t<A>>()...};
    op.call = [method](Component& component, const std::vector<Value>& values) {
      Invoke(static_cast<C&>(component), method, values, std::index_sequence_for<A...>{});
    };
    operations_.push_back(std::move(op));
  }

  const Operation* Find(std::string_view name) const;
  const std::vector<Operation>& all() const { return operations_; }

 private:
  template <class T>
  static constexpr ArgType TypeOf() {
    if constexpr (std::is_same_v<T, bool>) return ArgType::Bool;
    else if constexpr (std::is_same_v<T, int>) return ArgType::Int;
    else if constexpr (std::is_same_v<T, float>) return ArgType::Float;
    else {
      static_assert(std::is_same_v<T, std::string>, "operation arguments are bool, int, float or std::string");
      return ArgType::Text;
    }
  }

  template <class C, class R, class... A, std::size_t... I>
  static void Invoke(C& component, R (C::*method)(A...), const std::vector<Value>& values,
                     std::index_sequence<I...>) {
    if constexpr (std::is_same_v<R, Routine>)
      StartBoundRoutine(component, (component.*method)(std::get<std::decay_t<A>>(values[I])...));
    else
      (component.*method)(std::get<std::decay_t<A>>(values[I])...);
  }

  std::vector<Operation> operations_;
};

}  // namespace spindrop
