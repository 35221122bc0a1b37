#include "app/quiz_screen.h"

#include "app/quiz_frame.h"
#include "library/library_reader.h"
#include "library/map_image.h"
#include "library/results_file.h"
#include "menu/palette.h"
#include "platform/console_window.h"
#include "platform/local_time.h"
#include "quiz/map_window_look.h"
#include "quiz/map_window_view.h"
#include "quiz/menu_toggle.h"
#include "quiz/mode_start.h"
#include "quiz/point_review.h"
#include "quiz/quiz_modes.h"
#include "quiz/target_draw.h"
#include "quiz/zoom_hint.h"
#include "shared/screen_room.h"
#include "shared/window_rescale.h"

#include <SFML/Graphics.hpp>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <future>

namespace {

// The mode, the window sizes and the menu window's visibility and page of the previous run; the change
// the menu window is to make once it is open.
MenuWindowChange applySettings(const Settings& settings, ProgramState& state, FrameFlags& frame)
{
    takeModeAndWindowSizes(settings, state);
    state.choices.menuPage = settings.menuPage;
    return settings.menuShown ? showMenu(state.choices.menuShown, frame) : MenuWindowChange::None;
}

// The map window opens at the percentages of this image that it had of the image shown before, shrunk to
// the screen's room when it would not fit. The changed size is saved at once, so that the settings file
// holds a size of the image now shown that the screen can take.
void carryMapWindowSize(ProgramState& state, const sf::IntRect& screenArea)
{
    state.map.room = windowRoom(screenArea);
    const bool carried = carrySizeToImage(state.map);
    const bool fitted = fitSizeToRoom(state.map);
    if (carried || fitted)
        writeSettingsFile(state);
    state.map.sizeMeasuredOn = state.map.imageSize;
}

// The map window's first picture, drawn before the menu window, its widgets and the icons cost their time.
// Where a window manager maps windows, it may come before the window is shown; the showing then has the
// frame loop draw it again.
void drawFirstMapPicture(QuizWindows& windows, MapWindowWidgets& map, const QuizScreenRun& run, bool menuShown)
{
    sf::RenderWindow& window = windows.mapWindow;
    MapWindowView view(map);
    view.drawLayers(window, run.quiz, run.mapView.view, true, menuShown, 0);
    view.drawPrompt(window, run.quiz.promptText, answerCaretShown(run.quiz, run.entryField, 0, window.hasFocus()));
    window.display();
}

// Nanoseconds of the clock, so that runs started in quick succession differ too.
unsigned clockSeed()
{
    return static_cast<unsigned>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace

ScreenResult runQuizScreen(ProgramState& state, Resources& resources)
{
    std::setlocale(LC_ALL, "");
    std::srand(quizSeed(std::getenv("MAPOWNIK_SEED"), clockSeed()));

    std::optional<LibraryForRun> library = readLibraryForRun(state.data);
    if (!library)
        return ScreenResult::EndProgram;
    state.choices.currentMap = library->currentMapIndex;
    QuizScreenRun run;
    run.quiz = makeQuizProgress(std::move(library->points));
    run.quiz.mapName = library->currentMap;
    run.quiz.clock.wallTime = localTimeNow();
    // After years of use the memory file holds tens of thousands of lines: the map's are picked from them
    // while the image is decoded and the driver starts.
    std::future<MapRecords> pointMemory =
        std::async(std::launch::async, readMapRecords, state.data, library->currentMap);

    // The image is decoded while the graphics driver starts with the first textures (in the first run; it
    // takes longer than the decoding). Starting it with a texture makes one shared OpenGL context, where
    // asking it for its largest texture first would make a second.
    std::future<std::optional<sf::Image>> decoding =
        std::async(std::launch::async, decodeMapImage, state.data, library->currentMap);
    resources.loadChooserIcons();
    const unsigned largestTextureSide = sf::Texture::getMaximumSize();
    std::optional<sf::Image> mapImage =
        mapImageOrPlaceholder(decoding.get(), library->currentMap, largestTextureSide);
    state.map.imageSize = sf::Vector2i(mapImage->getSize());
    MapWindowWidgets map(*mapImage, run.quiz, resources.font());  // the map on its texture before the window opens
    mapImage.reset();  // the texture holds the pixels now
    run.mapView = mapViewControl(state.map.imageSize);
    QuizWindows windows(state.map.imageSize);
    state.choices.menuShown = false;
    hideConsoleWindow();
    const MapLayout mapLayout = measureMapLayout(map);

    const MenuWindowChange menuAtStart = applySettings(library->settings, state, run.frame);
    carryMapWindowSize(state, windows.screenArea());
    loadPointMemory(run.quiz, pointMemory.get());
    startSavedMode(run.quiz, state.choices.mode);
    offerZoomHint(run.quiz);
    windows.restoreSavedMapSize(state.map);
    drawFirstMapPicture(windows, map, run, state.choices.menuShown);
    // The results file, a long one after years of use, is read once a program, while the menu window opens.
    std::future<std::vector<QuizResult>> resultsReading;
    if (!state.bestResults)
        resultsReading = std::async(std::launch::async, readBestResults, state.data, resultModeNames());

    windows.openMenuWindow(state.menu, state.data);
    windows.apply({menuAtStart});
    const float menuHeight = static_cast<float>(menuDesignSize.y);  // the height the widgets are laid out for
    MenuWindowWidgets menu(resources.font(), menuHeight);
    const MenuLayout menuLayout = measureMenuLayout(menu);

    const std::vector<sf::Color> mapPalette = buildMapPalette();
    const std::vector<std::string>& mapNames = library->mapNames;
    const ChooserRows chooser =
        makeChooserRows(mapNames, chooserLines(mapNames, library->mapGroups),
                        mapLabelColours(mapPalette, mapNames.size()), resources.font(), resources.binTexture(),
                        resources.editTexture(), menuHeight);
    run.menu.currentMapLine = chooserLineOfMap(chooser, state.choices.currentMap);
    run.menu.chooserScroll = chooserScrollShowing(chooser.lineCount, chooser.rowsBottom, run.menu.currentMapLine);

    if (resultsReading.valid())
        state.bestResults = resultsReading.get();
    QuizScreen screen{state, resources, run, windows, map, menu, mapLayout, menuLayout, chooser};
    return runFrameLoop(screen);
}
