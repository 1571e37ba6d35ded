#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/common/Log.h"
#include "platform/common/RuntimeLibrary.h"

namespace spindrop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

TEST(RuntimeLibraryTest, FindsTheFunctionsOfALibraryThatLoads) {
  LogCapture log;
  decltype(&::cos) cosine = nullptr;
  RuntimeLibrary library("libm.so.6");
  library.Find("cos", cosine);
  ASSERT_TRUE(library.Usable("no cosine"));
  EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
  EXPECT_TRUE(log.lines().empty());
}

// Either way the caller's table is not to be used, and one line says why.
TEST(RuntimeLibraryTest, AMissingLibraryOrFunctionIsOneWarning) {
  struct Case {
    const char* file;
    const char* function;
    const char* named;  // what the line names as missing
  };
  for (const Case& c :
       {Case{"libspindrop-nowhere.so.1", "cos", "libspindrop-nowhere.so.1"},
        Case{"libm.so.6", "spindrop_no_such_function", "spindrop_no_such_function"}}) {
    LogCapture log;
    void (*function)() = nullptr;
    RuntimeLibrary library(c.file);
    library.Find(c.function, function);
    library.Find("sin", function);  // found or not, the first failure is what the line gives
    EXPECT_FALSE(library.Usable("the run goes on without it")) << c.file;
    ASSERT_THAT(log.lines(), ElementsAre(StartsWith(std::string("[warning] ") + c.file +
                                                    " cannot be loaded (")));
    EXPECT_THAT(log.lines()[0], HasSubstr(c.named));
    EXPECT_THAT(log.lines()[0], testing::EndsWith("): the run goes on without it"));
  }
}

struct MathFunctions {
  static constexpr const char* kFileName = "libm.so.6";
  static constexpr const char* kWithout = "no cosine";
  void FindIn(RuntimeLibrary& library) { library.Find("cos", cosine); }
  decltype(&::cos) cosine = nullptr;
};

struct MissingFunctions {
  static constexpr const char* kFileName = "libspindrop-nowhere.so.1";
  static constexpr const char* kWithout = "nothing";
  void FindIn(RuntimeLibrary& library) { library.Find("cos", cosine); }
  decltype(&::cos) cosine = nullptr;
};

// A table is made once: asked again, the library is neither opened nor
// warned about again.
TEST(RuntimeLibraryTest, ATableIsFilledTheFirstTimeItIsAskedFor) {
  const MathFunctions* math = RuntimeLibrary::Table<MathFunctions>();
  ASSERT_NE(math, nullptr);
  EXPECT_DOUBLE_EQ(math->cosine(0.0), 1.0);
  EXPECT_EQ(RuntimeLibrary::Table<MissingFunctions>(), nullptr);

  LogCapture log;
  EXPECT_EQ(RuntimeLibrary::Table<MathFunctions>(), math);
  EXPECT_EQ(RuntimeLibrary::Table<MissingFunctions>(), nullptr);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace spindrop
