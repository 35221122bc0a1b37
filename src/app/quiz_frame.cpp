#include "app/quiz_frame.h"

#include "app/answer_writes.h"
#include "app/idle_rest.h"
#include "app/redraw_decision.h"
#include "app/scene_cache.h"
#include "app/tick_pacer.h"
#include "editor/map_handoffs.h"
#include "menu/bin_confirmation.h"
#include "menu/chooser_pointer.h"
#include "menu/chooser_results.h"
#include "menu/controls_page_view.h"
#include "menu/menu_docking.h"
#include "menu/menu_events.h"
#include "menu/menu_window_look.h"
#include "platform/local_time.h"
#include "quiz/map_window_events.h"
#include "quiz/map_window_look.h"
#include "quiz/map_window_view.h"
#include "quiz/point_review.h"
#include "quiz/quiz_tick.h"
#include "shared/design.h"
#include "shared/input_reading.h"
#include "shared/notice.h"

#include <SFML/System/Clock.hpp>

#include <chrono>
#include <string>

namespace {

// The pick of "Dodaj mapke"'s dialog: the new map will take the next catalogue position, which becomes the
// current map.
bool handOverNewMap(const std::string& picked, const ChooserRows& chooser, ProgramState& state, Notice& notice)
{
    std::vector<std::string> mapNames;
    for (const ChooserRow& row : chooser.rows)
        mapNames.push_back(row.name);
    if (!prepareAddMapHandoff(state.data, picked, mapNames, state.editorPoints, notice))
        return false;
    chooseMap(chooser.addMapIndex, state);
    return true;
}

// The pointer's moves and the wheel's notches: they move, resize or focus no window and change no button or
// key held, and they carry the pointer's place themselves.
bool pointerMoveOrNotch(const sf::Event& event)
{
    return event.type == sf::Event::MouseMoved || event.type == sf::Event::MouseWheelScrolled ||
           event.type == sf::Event::MouseWheelMoved;
}

// An edit icon: the current map stays as it is.
bool handOverMap(const std::string& mapName, ProgramState& state)
{
    if (!prepareEditMapHandoff(state.data, mapName, state.editorPoints))
        return false;
    writeSettingsFile(state);
    return true;
}

class FrameLoop {
public:
    explicit FrameLoop(QuizScreen& screen)
        : m_screen(screen),
          m_state(screen.state),
          m_run(screen.run),
          m_windows(screen.windows),
          m_mapView(screen.map),
          m_controlsView(screen.menu)
    {
    }

    ScreenResult run()
    {
        while (m_windows.mapWindow.isOpen())
            if (const std::optional<ScreenResult> result = frame())
                return *result;
        writeSettingsFile(m_state);
        return ScreenResult::EndProgram;
    }

private:
    // Which windows this tick draws.
    struct Drawing {
        bool map = false;
        bool menu = false;
    };

    // One tick: input, update, record, draw, wait. A screen result when the run ends in its record phase.
    std::optional<ScreenResult> frame()
    {
        startTick();
        readInput();
        const std::optional<QuizResult> finished = update();
        reportPromptChange();
        if (const std::optional<ScreenResult> result = record(finished)) {
            m_windows.mapWindow.close();
            return result;
        }
        const bool drewAWindow = draw();
        waitAfterTick(drewAWindow);
        return std::nullopt;
    }

    // The tick's clock, and the countdowns of what earlier ticks have drawn.
    void startTick()
    {
        m_run.quiz.clock = {secondsSinceRunStart(), localTimeNow()};
        m_run.frame.fileDialogOpen = m_run.fileDialog.has_value();
        startQuizTick(m_run.quiz);
        if (m_blinkClock.getElapsedTime().asMilliseconds() > blinkPeriodMilliseconds)
            m_blinkClock.restart();
        if (m_run.menu.chooserCooldown > 0)
            m_run.menu.chooserCooldown -= 1;
        tickNotice(m_run.menu.notice);
    }

    // The windows' news and places, their events (each handled as it comes), the chooser's pointer.
    void readInput()
    {
        takeWindowNews();
        if (m_placesStale)
            m_placesStale = !m_windows.refreshPlaces(m_state.map);
        m_controlsView.showScaleLabels(m_state.map.scale);
        handleMenuWindowEvents();
        handleMapWindowEvents();
        if (m_state.choices.menuPage == MenuPage::Chooser || !m_chooserGate.leftReleasedSinceRunStart)
            readChooserPointer();
    }

    // Docking and what the quiz decides every tick; the result of a quiz just completed.
    std::optional<QuizResult> update()
    {
        if (menuDocks(m_state.choices.menuShown, m_run.menu.menuButtonHit) && m_windows.dockMenu(m_state.map.size.x))
            m_placesStale = true;
        return updateQuizAfterEvents(m_run.quiz, m_state.choices.mode, m_run.frame, m_results);
    }

    // For the end-to-end tests (MAPOWNIK_TEST_HOOKS): the prompt and the hint each time the tick changed them.
    void reportPromptChange()
    {
        reportChange("prompt", m_run.quiz.promptText, m_reportedPrompt);
        reportChange("hint", m_run.quiz.hintText, m_reportedHint);
    }

    static void reportChange(const char* kind, const std::string& text, std::optional<std::string>& reported)
    {
        if (reported && *reported == text)
            return;
        reported = text;
        reportShownText(kind, text);
    }

    // The files: a finished quiz's result, changed point records; then the file dialog's pick and the
    // chooser's acts, which write their own files and may end the run.
    std::optional<ScreenResult> record(const std::optional<QuizResult>& finished)
    {
        if (finished)
            m_writes.addResult(*finished);
        if (const MapRecords changed = takeChangedRecords(m_run.quiz); !changed.empty())
            m_writes.addRecords(changed);
        if (const std::optional<ScreenResult> result = takeFileDialogPick())
            return result;
        return actOnChooserPage();
    }

    // Whether a window was drawn.
    bool draw()
    {
        const Drawing drawing = drawWindowsThatChanged();
        if (drawing.menu && m_state.choices.menuPage == MenuPage::Chooser)
            drawChooser();
        if (drawing.menu && m_state.choices.menuPage != MenuPage::Controls)
            m_windows.menuWindow.draw(m_screen.menu.backLink);
        if (drawing.menu)
            drawMenuNotice();
        if (drawing.menu)
            m_windows.menuWindow.display();
        if (drawing.map)
            m_windows.mapWindow.display();
        return drawing.map || drawing.menu;
    }

    // After a tick that changed nothing, while nothing animates and no file dialog is to be polled, the
    // loop rests until the windows have input or news (and at least until the next tick is due); otherwise
    // the next tick comes at the usual pace.
    void waitAfterTick(bool drewAWindow)
    {
        const bool quiet = !m_windowsStirred && !drewAWindow && !m_placesStale && !m_chooserPointer.leftHeld &&
                           !m_run.fileDialog && !quizScreenAnimates(m_run.quiz, m_run.menu, m_run.entryField);
        if (quiet)
            m_windows.waitForWindowSystem(longestRestMilliseconds);
        m_ticks.waitForNextTick();  // also after a rest cut short, so the loop never spins
    }

    // Windows uncovered or shown are drawn again; windows moved, resized or (un)focused are measured again.
    void takeWindowNews()
    {
        const WindowNews map = m_windows.takeMapWindowNews();
        const WindowNews menu = m_windows.takeMenuWindowNews();
        if (map.exposed)
            m_mapRedraw.noteDrawingNeeded();
        if (menu.exposed)
            m_menuRedraw.noteDrawingNeeded();
        m_windowsStirred = map.any() || menu.any();
        m_placesStale = m_placesStale || m_windowsStirred;
    }

    // Draws a window only when its look changed, it had events or the window system asked for it.
    Drawing drawWindowsThatChanged()
    {
        const int blink = m_blinkClock.getElapsedTime().asMilliseconds();
        const bool menuShown = m_state.choices.menuShown;
        const MapView& view = m_run.mapView.view;
        const bool viewMoving = !(view == m_viewLastTick);
        m_viewLastTick = view;
        const MapWindowLook mapLook =
            mapWindowLook(m_run.quiz, m_run.entryField, menuShown, blink, mapWindowPlace(), view, viewMoving);
        MenuWindowLook menuLook = menuWindowLook(m_state.choices, m_run.quiz.modeTitle, m_state.map.scale,
                                                 m_run.entryField, m_run.menu.scaleTypedDigits, blink,
                                                 menuWindowPlace(), m_run.menu.chooserScroll.firstRow);
        menuLook.notice = shownNotice(m_run.menu.notice);
        menuLook.resultsRecorded = m_results.size();
        Drawing drawing;
        drawing.map = m_mapRedraw.takeRedraw(mapLook);
        drawing.menu = m_menuRedraw.takeRedraw(menuLook) && menuShown;
        if (drawing.map)
            drawMapWindow(blink, mapLook);
        if (drawing.menu && m_state.choices.menuPage != MenuPage::Chooser)
            m_controlsView.draw(m_windows.menuWindow, m_run.quiz.modeTitle, m_run.entryField,
                                m_run.menu.scaleTypedDigits, blink);
        return drawing;
    }

    // Above the links at the bottom of both pages, across the whole width.
    void drawMenuNotice()
    {
        sf::RenderWindow& menu = m_windows.menuWindow;
        const sf::Vector2f design = menu.getView().getSize();
        drawNotice(menu, m_screen.resources.font(), shownNotice(m_run.menu.notice),
                   {0.f, design.y - 125.f, design.x, 80.f});
    }

    double secondsSinceRunStart() const
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_runStart).count();
    }

    WindowPlace mapWindowPlace() const { return m_windows.mapWindowPlace(); }

    // The menu window's focus changes reach it as events.
    WindowPlace menuWindowPlace() const { return m_windows.menuWindowPlace(); }

    // An event may have changed anything: the windows' places are read again at the next tick (a dozen X
    // round trips), except after the pointer's moves and the wheel's notches, so that a drag or the wheel
    // does not pay for them at every tick.
    void noteWindowEvent(const sf::Event& event)
    {
        m_windowsStirred = true;
        if (!pointerMoveOrNotch(event))
            m_placesStale = true;
    }

    // The keys and buttons held, the pointer and the focus, read for the first event of a tick and again
    // for every event that is not a move or a notch: a snapshot costs eight X round trips, and a drag with
    // the wheel brings several moves and notches a tick. No handler takes the pointer's place from the
    // snapshot of a move or a notch, and a key or button that changes brings an event of its own.
    static const InputSnapshot& snapshotFor(const sf::Event& event, const sf::Window& window,
                                            std::optional<InputSnapshot>& taken)
    {
        if (!taken || !pointerMoveOrNotch(event))
            taken = snapshot(window);
        return *taken;
    }

    // Once "Dodaj mapke"'s dialog has ended: its pick handed over, Editor when the editor is to run.
    std::optional<ScreenResult> takeFileDialogPick()
    {
        if (!m_run.fileDialog)
            return std::nullopt;
        const std::optional<std::string> picked = m_run.fileDialog->poll();
        if (!picked)
            return std::nullopt;
        m_run.fileDialog.reset();
        if (!handOverNewMap(*picked, m_screen.chooser, m_state, m_run.menu.notice))
            return std::nullopt;
        return ScreenResult::Editor;
    }

    // The chooser's guards watch the left button from the start of the run, whichever page is open, until
    // they have seen it up. The pointer is read while the button is held and after anything happened to
    // the windows; otherwise it cannot have changed.
    void readChooserPointer()
    {
        if (m_windowsStirred || m_chooserPointer.leftHeld || !m_chooserGate.leftReleasedSinceRunStart ||
            m_run.frame.fileDialogOpen)
            m_chooserPointer = chooserPointer(m_chooserGate, pointerSnapshot(m_windows.menuWindow), m_state.menu.scale,
                                              m_state.choices.menuShown, m_run.frame.fileDialogOpen);
    }

    void drawChooser()
    {
        const ChooserRows& chooser = m_screen.chooser;
        Resources& resources = m_screen.resources;
        drawChooserPage(m_windows.menuWindow, chooser, m_run.menu.chooserScroll, resources.font(),
                        {resources.binTexture(), resources.editTexture()}, m_state.choices.currentMap);
        const std::vector<ChooserRow> shown = chooserRowsShown(chooser, m_run.menu.chooserScroll);
        drawBestResults(m_windows.menuWindow, shown, bestResultLabels(m_results, shown, m_state.choices.mode),
                        resources.font());
    }

    // On the chooser page: acts on the widgets the left button holds.
    std::optional<ScreenResult> actOnChooserPage()
    {
        if (m_state.choices.menuPage != MenuPage::Chooser)
            return std::nullopt;
        const ChooserRows& chooser = m_screen.chooser;
        ProgramState& state = m_state;
        std::optional<RunningFileDialog>& fileDialog = m_run.fileDialog;
        const sf::RenderWindow& mapWindow = m_windows.mapWindow;
        const ChooserHandlers handlers{
            [&chooser, &state, &writes = m_writes](int i) {
                writes.finish();  // the records of a map's answers go before the map's records
                deleteMapAndSaveChoices(chooser.rows[i].name, state);
            },
            [&state](int i) { chooseMap(i, state); },
            [&fileDialog, &mapWindow] {
                if (!fileDialog)
                    fileDialog.emplace(mapWindow.getSystemHandle());
            },
            [&chooser, &state](int i) { return handOverMap(chooser.rows[i].name, state); }};
        const std::vector<ChooserHit> hits =
            chooserHits(chooser, m_run.menu.chooserScroll, m_run.menu.chooserCooldown, m_chooserPointer);
        return actOnChooserHits(confirmedChooserHits(hits, m_run.menu.binConfirmation, m_chooserPointer.leftHeld,
                                                     m_run.quiz.clock.seconds, m_run.menu.notice),
                                handlers);
    }

    void handleMenuWindowEvents()
    {
        const MenuWindowState menuState{m_run.quiz, m_run.entryField, m_run.frame, m_run.menu, m_state.choices};
        sf::Event event;
        std::optional<InputSnapshot> taken;
        while (m_windows.menuWindow.pollEvent(event)) {
            m_menuRedraw.noteDrawingNeeded();
            noteWindowEvent(event);
            m_windows.refreshMenuGeometry(m_state.menu);
            const InputSnapshot& input = snapshotFor(event, m_windows.menuWindow, taken);
            m_windows.apply(handleMenuWindowEvent(menuState, m_screen.menuLayout, m_state.map, m_state.menu.scale,
                                                  event, input));
        }
    }

    void handleMapWindowEvents()
    {
        const MapWindowState mapState{m_run.quiz, m_run.entryField, m_run.frame, m_state.choices, m_run.mapView};
        sf::Event event;
        std::optional<InputSnapshot> taken;
        while (m_windows.mapWindow.pollEvent(event)) {
            m_mapRedraw.noteDrawingNeeded();
            noteWindowEvent(event);
            const InputSnapshot& input = snapshotFor(event, m_windows.mapWindow, taken);
            m_windows.apply(handleMapWindowEvent(mapState, m_screen.mapLayout, m_state.map.scale, event, input));
        }
    }

    void drawMapWindow(int blink, const MapWindowLook& look)
    {
        sf::RenderWindow& mapWindow = m_windows.mapWindow;
        const bool layersChanged = !m_cachedLayers || !(*m_cachedLayers == look.layers);
        m_cachedLayers = look.layers;
        LayersImage& layers = zoomedIn(look.layers.view) ? m_zoomedLayers : m_wholeMapLayers;
        const bool asInImage = layers.look && *layers.look == look.layers;
        const bool smoothMap = look.layers.smoothMap;
        const bool imageDrawn =
            layers.cache.draw(mapWindow, layersChanged, asInImage, [this, blink, smoothMap](sf::RenderTarget& target) {
                m_mapView.drawLayers(target, m_run.quiz, m_run.mapView.view, smoothMap, m_state.choices.menuShown,
                                     blink);
            });
        if (imageDrawn)
            layers.look = look.layers;
        m_mapView.drawPrompt(mapWindow, m_run.quiz.promptText,
                             answerCaretShown(m_run.quiz, m_run.entryField, blink, mapWindowPlace().focus));
    }

    QuizScreen& m_screen;
    ProgramState& m_state;
    QuizScreenRun& m_run;
    QuizWindows& m_windows;
    MapWindowView m_mapView;
    ControlsPageView m_controlsView;
    sf::Clock m_blinkClock;  // drives the caret and the blinking markers; restarted every second
    ChooserGate m_chooserGate;
    ChooserPointer m_chooserPointer;  // as last read
    bool m_placesStale = true;        // the windows' places are to be read at the next tick
    bool m_windowsStirred = false;    // an event or news this tick
    RedrawTracker<MapWindowLook> m_mapRedraw;
    // The whole map and the zoomed map each keep an off-screen image of their own, so that the first
    // frame back at the whole map copies its image.
    struct LayersImage {
        SceneCache cache;
        std::optional<MapLayersLook> look;  // as the cache last drew them into its image
    };
    LayersImage m_wholeMapLayers;
    LayersImage m_zoomedLayers;
    std::optional<MapLayersLook> m_cachedLayers;  // as the last drawing had them
    MapView m_viewLastTick;  // as the look of the last tick had it
    RedrawTracker<MenuWindowLook> m_menuRedraw;
    TickPacer m_ticks;
    std::optional<std::string> m_reportedPrompt;  // none before the first tick
    std::optional<std::string> m_reportedHint = std::string();  // a run starts with no hint
    const std::chrono::steady_clock::time_point m_runStart = std::chrono::steady_clock::now();
    std::vector<QuizResult>& m_results = m_state.bestResults.value();  // read at the set-up
    AnswerWrites m_writes{m_state.data, m_run.quiz.mapName};  // done before the run ends
};

}  // namespace

ScreenResult runFrameLoop(QuizScreen& screen)
{
    return FrameLoop(screen).run();
}
