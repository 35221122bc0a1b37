#pragma once
// Where the program keeps its files: under Files/ in its data folder. The paths below name them inside
// that folder; a DataFolder makes them the paths that are opened.

#include <filesystem>
#include <string>

inline const char* const catalogueFilePath = "Files/mapnames.txt";
inline const char* const handoffFilePath = "Files/newdir.txt";
inline const char* const mapImageFolder = "Files/Maps";
inline const char* const pointsFolder = "Files/Names";
inline const char* const fontFilePath = "Files/consola.ttf";
inline const char* const mapWindowIconPath = "Files/glob.png";
inline const char* const menuWindowIconPath = "Files/sett.png";
inline const char* const binIconPath = "Files/kosz.png";
inline const char* const editIconPath = "Files/edit.png";

std::string pointsFilePath(const std::string& mapName);
// Also the path the edit icon's hand-off writes, so the hand-off file names a library map inside the folder.
std::string mapImagePath(const std::string& mapName);

// A map name becomes part of paths that are opened, written and deleted, so it must not be able to
// leave the library folders: no '/', '\' or NUL, and not "." or "..".
bool isSafeMapName(const std::string& mapName);

// The folder that holds Files/. Every reader and writer of the program's files takes the one it works in.
struct DataFolder {
    explicit DataFolder(std::filesystem::path folder) : root(std::move(folder)) {}

    // A file in the folder: one of the paths above, or a path the hand-off file holds (a relative one lies
    // in the folder, an absolute one anywhere).
    std::string path(const std::string& inside) const;

    std::filesystem::path root;  // empty: the working directory
};
