#pragma once
// A throw-away working directory with the library's folder layout, made current for one test.

#include "shared/program_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

class TempLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = std::filesystem::current_path();
        // Named by the process too: the tests run side by side, each case in a process of its own.
        root_ = std::filesystem::temp_directory_path() /
                ("mapownik-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++) + "-" +
                 std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "Files" / "Names");
        std::filesystem::create_directories(root_ / "Files" / "Maps");
        std::filesystem::current_path(root_);
    }

    void TearDown() override
    {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(root_);
    }

    static void writeFile(const std::string& path, const std::string& content)
    {
        std::ofstream(path, std::ios::binary) << content;
    }

    static std::string readFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }

    static bool exists(const std::string& path) { return std::filesystem::exists(path); }

    // The eight values of the program's state that the settings file saves, in the file's order.
    void setSavedVariables(int mode, int mapWidth, int mapHeight, int currentMap, bool menuShown, int menuPage,
                           int menuWidth, int menuHeight)
    {
        state.choices = {static_cast<Mode>(mode), currentMap, menuShown, static_cast<MenuPage>(menuPage)};
        state.map.size = {mapWidth, mapHeight};
        state.menu.size = {menuWidth, menuHeight};
    }

    ProgramState state;

private:
    std::filesystem::path previous_;
    std::filesystem::path root_;
    static inline int counter_ = 0;
};
