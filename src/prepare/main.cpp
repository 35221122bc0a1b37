// mapownik-prepare-library BUNDLED_FILES_DIR DATA_DIR: makes DATA_DIR/Files ready for the program, from
// the bundled library. Exit codes: 0 ready; 3 ready, but some new bundled maps could not be added this
// time (the console says why); 1 no library in DATA_DIR/Files, the program cannot start there; 2 usage.

#include "library/bundled_maps_upgrade.h"

#include <iostream>

namespace {

constexpr int exitReady = 0;
constexpr int exitNoLibrary = 1;
constexpr int exitUsage = 2;
constexpr int exitReadyWithProblems = 3;

int exitCodeOf(Preparation preparation)
{
    switch (preparation) {
    case Preparation::Ready:
        return exitReady;
    case Preparation::ReadyWithProblems:
        return exitReadyWithProblems;
    case Preparation::NoLibrary:
        return exitNoLibrary;
    }
    return exitNoLibrary;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: mapownik-prepare-library BUNDLED_FILES_DIR DATA_DIR\n";
        return exitUsage;
    }
    return exitCodeOf(prepareDataDirectory(argv[1], argv[2]));
}
