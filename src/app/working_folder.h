#pragma once
// The folder the program works in, whose Files/ holds the library. Chosen once at start, before any file
// is read: on Linux the launcher has chosen it already; on Windows the zip keeps its library beside the
// program, and an installed program keeps each user's library in the user's own data folder.

#include <string>

// What the program finds at start (paths in UTF-8).
struct FoldersAtStart {
    bool libraryInStartFolder = false;          // Files/ in the folder the program was started in
    bool writableLibraryBesideProgram = false;  // a Files/ beside the program that takes new files
    // The library the program came with: Bundled/ beside an installed program, or a Files/ beside it that
    // cannot be written; empty when there is none.
    std::string bundledLibrary;
    std::string userDataFolder;  // the system's folder for the user's data; empty when it has none
};

enum class WorkingFolder {
    StartFolder,    // the folder the program was started in, as it is
    ProgramFolder,  // the folder beside the program (the zip, portable)
    UserLibrary,    // the user's own library (userLibraryFolder), prepared from the bundled one
};

WorkingFolder chooseWorkingFolder(const FoldersAtStart& found);

// Where the user's own library lies: Mapownik/ in the user's data folder, Files/ inside it.
std::string userLibraryFolder(const std::string& userDataFolder);

// Looks at the folders, prepares the user's library when that is the choice (reporting on the console as
// the Linux launcher's preparation does), and moves the process into the chosen folder.
void enterWorkingFolder();
