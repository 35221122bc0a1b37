#include "menu/scale_label.h"

#include <sstream>

std::string scaleLabelText(const std::string& prefix, float scale)
{
    const int tenthsOfPercent = static_cast<int>(scale * 1000);
    std::ostringstream numberStream;
    numberStream << tenthsOfPercent / 10.0;
    return prefix + numberStream.str() + "%";
}
