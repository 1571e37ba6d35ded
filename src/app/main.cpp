/*
 * Hands the command line and the standard streams to RunProgram and exits with its result.
 */
#include <iostream>

#include "app/Program.h"

int main(int argc, char** argv) { return spindrop::RunProgram(argc, argv, std::cout, std::cerr); }
