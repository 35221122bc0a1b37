#pragma once
// A throw-away library whose PATH finds only a stand-in for the desktop's dialog program, which runs in the
// library's folder.

#include "temp_library.h"

#include <cstdlib>
#include <sys/stat.h>

class FakeDialogLibrary : public TempLibrary {
protected:
    void SetUp() override
    {
        TempLibrary::SetUp();
        savedPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        std::filesystem::create_directory(root / "bin");
        setenv("PATH", (root / "bin").c_str(), 1);
    }

    void TearDown() override
    {
        setenv("PATH", savedPath_.c_str(), 1);
        TempLibrary::TearDown();
    }

    void installFakeZenity(const std::string& body)
    {
        writeFile("bin/zenity", "#!/bin/sh\ncd '" + root.string() + "' || exit 1\n" + body + "\n");
        chmod(data.path("bin/zenity").c_str(), 0755);
    }

private:
    std::string savedPath_;
};
