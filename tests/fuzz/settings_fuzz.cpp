// The settings file: any content parses, and whatever it parses to is written back by formatSettings
// in a form that reads again to the same values.

#include "app/globals.h"
#include "app/settings.h"
#include "fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

void applyToGlobals(const Settings& settings)
{
    tryb = settings.tryb;
    SCREENX = settings.screenX;
    SCREENY = settings.screenY;
    ktora_mapka = settings.ktoraMapka;
    shown = settings.shown;
    tryb_menu = settings.trybMenu;
    SCREENX1 = settings.screenX1;
    SCREENY1 = settings.screenY1;
}

bool sameValues(const Settings& a, const Settings& b)
{
    return a.tryb == b.tryb && a.screenX == b.screenX && a.screenY == b.screenY && a.ktoraMapka == b.ktoraMapka &&
           a.shown == b.shown && a.trybMenu == b.trybMenu && a.screenX1 == b.screenX1 && a.screenY1 == b.screenY1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const Settings parsed = parseSettings(in);

    applyToGlobals(parsed);
    std::istringstream written(formatSettings());
    const Settings reread = parseSettings(written);
    require(reread.complete, "the written settings hold eight usable numbers");
    require(sameValues(parsed, reread), "the written settings read back to the same values");
    return 0;
}
