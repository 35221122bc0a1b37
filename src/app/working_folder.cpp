#include "app/working_folder.h"

#include "library/bundled_maps_upgrade.h"
#include "platform/file_creation.h"
#include "platform/program_folders.h"
#include "platform/system_path.h"
#include "platform/working_directory.h"

#include <filesystem>
#include <iostream>
#include <system_error>

namespace {

bool isFolder(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_directory(systemPath(path), error);
}

FoldersAtStart foldersAtStart()
{
    FoldersAtStart found;
    found.libraryInStartFolder = isFolder("Files");
    found.userDataFolder = userDataFolder();
    const std::string program = programFolder();
    if (program.empty())
        return found;
    const std::string filesBeside = program + "/Files";
    const bool libraryBeside = isFolder(filesBeside);
    found.writableLibraryBesideProgram = libraryBeside && folderTakesNewFiles(filesBeside);
    if (isFolder(program + "/Bundled"))
        found.bundledLibrary = program + "/Bundled";
    else if (libraryBeside)
        found.bundledLibrary = filesBeside;
    return found;
}

void enter(const std::string& folder)
{
    if (!restoreWorkingDirectory(folder))
        std::cout << "Cannot work in " << folder << "\n";
}

}  // namespace

WorkingFolder chooseWorkingFolder(const FoldersAtStart& found)
{
    if (found.libraryInStartFolder)
        return WorkingFolder::StartFolder;
    if (found.writableLibraryBesideProgram)
        return WorkingFolder::ProgramFolder;
    if (!found.bundledLibrary.empty() && !found.userDataFolder.empty())
        return WorkingFolder::UserLibrary;
    return WorkingFolder::StartFolder;
}

std::string userLibraryFolder(const std::string& userDataFolder)
{
    return (systemPath(userDataFolder) / "Mapownik").u8string();
}

void enterWorkingFolder()
{
    const FoldersAtStart found = foldersAtStart();
    switch (chooseWorkingFolder(found)) {
    case WorkingFolder::StartFolder:
        return;
    case WorkingFolder::ProgramFolder:
        enter(programFolder());
        return;
    case WorkingFolder::UserLibrary: {
        const std::string library = userLibraryFolder(found.userDataFolder);
        prepareDataDirectory(systemPath(found.bundledLibrary), systemPath(library));
        enter(library);
        return;
    }
    }
}
