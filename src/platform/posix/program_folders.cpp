#include "platform/program_folders.h"

std::string programFolder()
{
    return std::string();
}

std::string userDataFolder()
{
    return std::string();
}
