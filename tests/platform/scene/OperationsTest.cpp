/*
 * Checks how words of text become typed operation arguments and how a component type publishes the
 * operations that can be called by name. A table drives ParseValue through four argument types,
 * with std::nullopt for the words it must refuse. A small component then shows an operation's
 * argument types being taken from a member function's signature, found by name and used to check
 * the values for a call.
 */
#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/scene/Operations.h"

namespace spindrop::testing {
namespace {

struct ParseCase {
  ArgType type;
  const char* text;
  std::optional<Value> expected;
};

class ParseValueTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseValueTest, ReadsWordsAsTypedValues) {
  const ParseCase& c = GetParam();
  EXPECT_EQ(ParseValue(c.type, c.text), c.expected) << ArgTypeName(c.type) << " \"" << c.text << "\"";
}

// A number must fit its type and use up the whole word: 4.5 is refused as an Int, not cut to 4,
// 1.5x is refused as a Float, and 99999999999 is beyond a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Words, ParseValueTest,
    ::testing::Values(ParseCase{ArgType::Bool, "true", Value(true)},
                      ParseCase{ArgType::Bool, "False", Value(false)},
                      ParseCase{ArgType::Bool, "1", Value(true)},
                      ParseCase{ArgType::Bool, "0", Value(false)},
                      ParseCase{ArgType::Bool, "yes", std::nullopt},
                      ParseCase{ArgType::Int, "-42", Value(-42)},
                      ParseCase{ArgType::Int, "4.5", std::nullopt},
                      ParseCase{ArgType::Int, "", std::nullopt},
                      ParseCase{ArgType::Int, "99999999999", std::nullopt},
                      ParseCase{ArgType::Float, "2.5", Value(2.5f)},
                      ParseCase{ArgType::Float, "-3", Value(-3.0f)},
                      ParseCase{ArgType::Float, "1.5x", std::nullopt},
                      ParseCase{ArgType::Text, "Game Over", Value(std::string("Game Over"))}));

namespace shop {
// Sits in one more namespace so that TypeName has several qualifiers to drop.
class WeaponShop : public ComponentOf<WeaponShop> {
 public:
  void Buy(int, std::string) {}
  void DeclareOperations(OperationList& ops) const override { ops.Add("Buy", &WeaponShop::Buy); }
};
}  // namespace shop

TEST(OperationsTest, TypeNameDropsNamespacesAndOperationsAreBuiltOncePerType) {
  shop::WeaponShop one, two;
  EXPECT_EQ(one.TypeName(), "WeaponShop");
  // Comparing addresses, not contents, proves that both objects share one list.
  EXPECT_EQ(&one.Operations(), &two.Operations());
  const Operation* buy = one.Operations().Find("Buy");
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->args, (std::vector<ArgType>{ArgType::Int, ArgType::Text}));
  EXPECT_EQ(one.Operations().Find("Sell"), nullptr);
  EXPECT_NO_THROW(CheckArguments(*buy, {Value(1), Value(std::string("x"))}, "WeaponShop"));
  EXPECT_THROW(CheckArguments(*buy, {Value(1)}, "WeaponShop"), std::invalid_argument);
}

}  // namespace
}  // namespace spindrop::testing
