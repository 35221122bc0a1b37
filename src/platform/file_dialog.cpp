#include "platform/file_dialog.h"

bool hasPngEnding(const std::string& path)
{
    return path.size() >= 5 && path.compare(path.size() - 4, 4, ".png") == 0;
}
