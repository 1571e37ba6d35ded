#pragma once

#include <iosfwd>

namespace spindrop {

// The whole program: reads the command line, prepares the data folder and the
// log, and plays the run. Returns the exit code: 0, 1 for a failed run, 2 for
// a bad command line.
int RunProgram(int argc, const char* const argv[], std::ostream& out, std::ostream& err);

}  // namespace spindrop
