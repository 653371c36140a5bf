/*
 * Hands the arguments after the program name to RunCommandLine and returns its status.
 */
#include "cli/Commands.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    qorv::LeaveFederationsToExit();
    return qorv::RunCommandLine(args, std::cout, std::cerr);
}
