#pragma once
// Where the map library keeps its files, relative to the working directory.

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
std::string mapImagePath(const std::string& mapName);

// A map name becomes part of paths that are opened, written and deleted, so it must not be able to
// leave the library folders: no '/', '\' or NUL, and not "." or "..".
bool isSafeMapName(const std::string& mapName);
