#include "app/working_folder.h"

#include <gtest/gtest.h>

namespace {

struct WorkingFolderCase {
    const char* what;
    FoldersAtStart found;
    WorkingFolder chosen;
};

const WorkingFolderCase workingFolderCases[] = {
    {"Linux: the launcher started it in the data folder", {true, false, "", ""}, WorkingFolder::StartFolder},
    {"the zip started in its own folder", {true, true, "C:/Mapownik/Files", "C:/Users/U/AppData/Roaming"},
     WorkingFolder::StartFolder},
    {"the zip started from another folder", {false, true, "C:/Mapownik/Files", "C:/Users/U/AppData/Roaming"},
     WorkingFolder::ProgramFolder},
    {"installed, from the Start menu", {false, false, "C:/Program Files/Mapownik/Bundled", u8"C:/Users/Łukasz/AppData/Roaming"},
     WorkingFolder::UserLibrary},
    {"the zip in a folder the user may not write", {false, false, "C:/Program Files/Mapownik/Files", "C:/Users/U/AppData/Roaming"},
     WorkingFolder::UserLibrary},
    {"installed, but the system names no data folder", {false, false, "C:/Program Files/Mapownik/Bundled", ""},
     WorkingFolder::StartFolder},
    {"no library anywhere: the start folder says what is missing", {false, false, "", "C:/Users/U/AppData/Roaming"},
     WorkingFolder::StartFolder},
};

TEST(WorkingFolder, TheLibraryFoundFirstIsTheOneUsed)
{
    for (const WorkingFolderCase& c : workingFolderCases)
        EXPECT_EQ(chooseWorkingFolder(c.found), c.chosen) << c.what;
}

}  // namespace
