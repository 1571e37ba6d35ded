// The command line: the input's NUL-separated pieces are the arguments. Any
// of them parse or give exit code 2 and one printable line.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/LaunchOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args{"spindrop"};
  std::string current;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.push_back(current);
      current.clear();
    } else {
      current += static_cast<char>(data[i]);
    }
  }
  args.push_back(current);
  std::vector<const char*> argv;
  for (const std::string& arg : args) argv.push_back(arg.c_str());

  const spindrop::CommandLine parsed =
      spindrop::CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
  if (parsed.exitCode == 2) {
    const std::string& line = parsed.output;
    if (std::count(line.begin(), line.end(), '\n') != 1 || line.find('\x1b') != std::string::npos)
      __builtin_trap();
  }
  return 0;
}
