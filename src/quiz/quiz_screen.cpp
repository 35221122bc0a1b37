#include "quiz/quiz_screen.h"

#include "app/globals.h"
#include "library/library_reader.h"
#include "library/map_image.h"
#include "menu/chooser_build.h"
#include "menu/menu_visibility.h"
#include "menu/palette.h"
#include "platform/console_window.h"
#include "quiz/quiz_frame.h"

#include <SFML/Graphics.hpp>

#include <clocale>
#include <cstdlib>
#include <iostream>

namespace {

void loadChooserTexture(sf::Texture& texture, const char* path, const char* failureMessage)
{
    if (!texture.loadFromFile(path))
        std::cout << failureMessage;
}

// The mode, the window sizes and the menu window's visibility and page of the previous run.
void applySettings(const Settings& settings, QuizRun& run, QuizWindows& windows)
{
    tryb = settings.tryb;
    SCREENX = settings.screenX;
    SCREENY = settings.screenY;
    SCREENX1 = settings.screenX1;
    SCREENY1 = settings.screenY1;
    if (settings.shown)
        windows.apply({showMenu(run)});
    tryb_menu = settings.trybMenu;
}

}  // namespace

int mainmain()
{
    std::setlocale(LC_ALL, "");
    std::srand(0);

    std::optional<LibraryForRun> library = readLibraryForRun();
    if (!library)
        return -1;
    QuizRun run = makeQuizRun(std::move(library->points));

    const sf::Image mapImage = loadMapImageOrPlaceholder(library->currentMap, sf::Texture::getMaximumSize());
    imgsizex = static_cast<int>(mapImage.getSize().x);
    imgsizey = static_cast<int>(mapImage.getSize().y);
    QuizWindows windows("Files/glob.png", "Files/sett.png");

    MapWindowWidgets map(mapImage, run);
    shown = false;
    hideConsoleWindow();
    const float menuHeight = static_cast<float>(windows.menuWindow.getSize().y);
    MenuWindowWidgets menu(menuHeight);
    tryb = 1;
    const QuizLayout layout = measureQuizLayout(map, menu);
    sf::Clock blinkClock;

    applySettings(library->settings, run, windows);

    const std::vector<sf::Color> mapPalette = buildMapPalette();
    loadChooserTexture(texture_kosz, "Files/kosz.png", "Couldn't load kosz.png");
    sf::Texture editTexture;
    loadChooserTexture(editTexture, "Files/edit.png", "Couldn't load edit.png");
    const std::vector<std::string>& mapNames = library->mapNames;
    ChooserWidgets chooser =
        makeChooserWidgets(mapNames, mapLabelColours(mapPalette, mapNames.size()), editTexture, menuHeight);

    windows.restoreSavedSizes();
    QuizScreen screen{run, windows, map, menu, layout, chooser, blinkClock};
    return runFrameLoop(screen);
}
