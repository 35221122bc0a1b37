#include "app/quiz_screen.h"

#include "app/quiz_frame.h"
#include "library/library_reader.h"
#include "library/map_image.h"
#include "menu/palette.h"
#include "platform/console_window.h"
#include "platform/local_time.h"
#include "quiz/menu_toggle.h"
#include "quiz/mode_start.h"
#include "quiz/point_review.h"
#include "shared/window_rescale.h"

#include <SFML/Graphics.hpp>

#include <clocale>
#include <cstdlib>

namespace {

// The mode, the window sizes and the menu window's visibility and page of the previous run.
void applySettings(const Settings& settings, ProgramState& state, FrameFlags& frame, QuizWindows& windows)
{
    takeModeAndWindowSizes(settings, state);
    if (settings.menuShown)
        windows.apply({showMenu(state.choices.menuShown, frame)});
    state.choices.menuPage = settings.menuPage;
}

// The map window opens at the percentages of this image that it had of the image shown before. The carried
// size is saved at once, so that the settings file holds a size of the image now shown.
void carryMapWindowSize(ProgramState& state)
{
    if (carrySizeToImage(state.map))
        zapisz(state);
    state.map.sizeMeasuredOn = state.map.imageSize;
}

}  // namespace

ScreenResult mainmain(ProgramState& state, Resources& resources)
{
    std::setlocale(LC_ALL, "");
    std::srand(0);

    std::optional<LibraryForRun> library = readLibraryForRun();
    if (!library)
        return ScreenResult::EndProgram;
    state.choices.currentMap = library->currentMapIndex;
    QuizScreenRun run;
    run.quiz = makeQuizProgress(std::move(library->points));
    run.quiz.mapName = library->currentMap;
    run.quiz.clock.wallTime = localTimeNow();
    loadPointMemory(run.quiz);

    const sf::Image mapImage = loadMapImageOrPlaceholder(library->currentMap, sf::Texture::getMaximumSize());
    state.map.imageSize = sf::Vector2i(mapImage.getSize());
    QuizWindows windows(state.map.imageSize, resources);

    MapWindowWidgets map(mapImage, run.quiz, resources.font());
    state.choices.menuShown = false;
    hideConsoleWindow();
    const float menuHeight = static_cast<float>(windows.menuWindow.getSize().y);
    MenuWindowWidgets menu(resources.font(), menuHeight);
    const MenuLayout menuLayout = measureMenuLayout(menu);
    const MapLayout mapLayout = measureMapLayout(map);

    applySettings(library->settings, state, run.frame, windows);
    carryMapWindowSize(state);
    startSavedMode(run.quiz, state.choices.mode);

    const std::vector<sf::Color> mapPalette = buildMapPalette();
    const std::vector<std::string>& mapNames = library->mapNames;
    const ChooserRows chooser =
        makeChooserRows(mapNames, mapLabelColours(mapPalette, mapNames.size()), resources.font(),
                        resources.binTexture(), resources.editTexture(), menuHeight);
    run.menu.chooserScroll =
        chooserScrollShowing(static_cast<int>(mapNames.size()), chooser.rowsBottom, state.choices.currentMap);

    windows.restoreSavedSizes(state.map, state.menu);
    QuizScreen screen{state, resources, run, windows, map, menu, mapLayout, menuLayout, chooser};
    return runFrameLoop(screen);
}
