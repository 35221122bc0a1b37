#pragma once
// A throw-away data folder with the library's folder layout, for one test. The program's state works in it;
// the helpers below name files inside it as the program does ("Files/Settings.txt").

#include "shared/program_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

class TempLibrary : public ::testing::Test {
protected:
    TempLibrary() : root(uniqueFolder()), data(root), state{data} {}

    void SetUp() override
    {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Files" / "Names");
        std::filesystem::create_directories(root / "Files" / "Maps");
    }

    void TearDown() override { std::filesystem::remove_all(root); }

    void writeFile(const std::string& path, const std::string& content) const
    {
        std::ofstream(data.path(path), std::ios::binary) << content;
    }

    std::string readFile(const std::string& path) const
    {
        std::ifstream in(data.path(path), std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }

    bool exists(const std::string& path) const { return std::filesystem::exists(data.path(path)); }

    // The eight values of the program's state that the settings file saves, in the file's order.
    void setSavedVariables(int mode, int mapWidth, int mapHeight, int currentMap, bool menuShown, int menuPage,
                           int menuWidth, int menuHeight)
    {
        state.choices = {static_cast<Mode>(mode), currentMap, menuShown, static_cast<MenuPage>(menuPage)};
        state.map.size = {mapWidth, mapHeight};
        state.menu.size = {menuWidth, menuHeight};
    }

    const std::filesystem::path root;
    const DataFolder data;
    ProgramState state;

private:
    std::filesystem::path uniqueFolder()
    {
        // Named by the process too: the tests run side by side, each case in a process of its own.
        return std::filesystem::temp_directory_path() /
               ("mapownik-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++) + "-" +
                std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    }

    static inline int counter_ = 0;
};
