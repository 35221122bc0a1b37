#pragma once
// Where an installed program finds the library it came with, and where the system keeps each user's
// own data. Both in UTF-8.

#include <string>

// The folder that holds the running program; empty where the program need not know it (on Linux the
// launcher prepares the data folder and starts the program in it).
std::string programFolder();

// The folder the system gives each user for programs' data (%APPDATA% on Windows); empty where there
// is none of the program's concern, as on Linux.
std::string userDataFolder();
