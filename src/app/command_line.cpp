#include "app/command_line.h"

std::optional<int> handleCommandLine(const std::vector<std::string>& arguments, const std::string& version,
                                     std::ostream& out, std::ostream& errors)
{
    if (arguments.empty()) {
        return std::nullopt;
    }
    if (arguments.size() == 1 && arguments[0] == "--version") {
        out << "mapownik " << version << "\n";
        return 0;
    }
    errors << "usage: mapownik [--version]\n";
    return exitCodeUsage;
}
