#include "quiz/quiz_frame.h"

#include "app/globals.h"
#include "app/screen_loop.h"
#include "app/settings.h"
#include "editor/map_handoffs.h"
#include "menu/chooser_pointer.h"
#include "menu/menu_events.h"
#include "menu/menu_visibility.h"
#include "menu/scale_entry.h"
#include "menu/scale_label.h"
#include "quiz/map_window_events.h"
#include "quiz/marker_colour.h"
#include "quiz/quiz_texts.h"
#include "quiz/redraw_decision.h"
#include "quiz/scene_cache.h"
#include "quiz/scoring.h"
#include "quiz/target_draw.h"
#include "quiz/tick_pacer.h"
#include "quiz/window_look.h"

#include <string>

namespace {

// "Dodaj mapke": the new map will take the next catalogue position, which becomes the current map.
bool handOverNewMap(ChooserWidgets& chooser)
{
    std::vector<std::string> mapNames;
    for (const KoszeDoMapek& bin : chooser.binButtons)
        mapNames.push_back(bin.name);
    if (!prepareAddMapHandoff(mapNames))
        return false;
    chooser.addMapLabel.zmiennamnie();
    return true;
}

// An edit icon: the current map stays as it is.
bool handOverMap(const std::string& mapName)
{
    if (!prepareEditMapHandoff(mapName))
        return false;
    zapisz();
    return true;
}

constexpr int blinkPeriodMilliseconds = 1000;

// Gives an sf::Text the string the logic holds, re-laying it out only when the string changed.
class TextBinding {
public:
    explicit TextBinding(sf::Text& text) : m_text(text), m_shown(text.getString().toAnsiString()) {}

    bool show(const std::string& string)
    {
        if (string == m_shown)
            return false;
        m_shown = string;
        m_text.setString(string);
        return true;
    }

private:
    sf::Text& m_text;
    std::string m_shown;
};

class FrameLoop {
public:
    explicit FrameLoop(QuizScreen& screen)
        : m_screen(screen),
          m_run(screen.run),
          m_windows(screen.windows),
          m_prompt(screen.map.promptText),
          m_score(screen.map.scoreText),
          m_hint(screen.map.hintText),
          m_menuToggle(screen.map.menuToggleText),
          m_modeTitle(screen.menu.modeTitle),
          m_widthLabel(screen.menu.widthRow.label),
          m_heightLabel(screen.menu.heightRow.label)
    {
    }

    int run()
    {
        while (m_windows.mapWindow.isOpen())
            if (const std::optional<int> result = frame())
                return *result;
        zapisz();
        return screenResultEndProgram;
    }

private:
    // Which windows this tick draws.
    struct Drawing {
        bool map = false;
        bool menu = false;
    };

    // A screen result when the chooser page ended the run in the middle of the frame.
    std::optional<int> frame()
    {
        m_windows.refreshMapGeometry();
        showScaleLabels();
        drawTarget(m_run);
        handleMenuWindowEvents();
        handleMapWindowEvents();
        if (menuDocks(m_run))
            m_windows.dockMenu();
        tickClickCooldown(m_run);
        const Drawing drawing = drawWindowsThatChanged();
        tickCounters();
        if (tryb_menu == chooserPage || !m_chooserGate.leftReleasedSinceRunStart)
            if (const std::optional<int> result = runChooserPage(drawing.menu)) {
                m_windows.mapWindow.close();
                return result;
            }
        if (drawing.menu && tryb_menu != controlsPage)
            m_windows.menuWindow.draw(m_screen.menu.backLink);
        m_run.menuToggledThisFrame = false;
        if (drawing.menu)
            m_windows.menuWindow.display();
        if (drawing.map)
            m_windows.mapWindow.display();
        m_ticks.waitForNextTick();
        return std::nullopt;
    }

    // Draws a window only when its look changed, it had events or it was last drawn a while ago.
    Drawing drawWindowsThatChanged()
    {
        const int blink = m_screen.blinkClock.getElapsedTime().asMilliseconds();
        const MapWindowLook mapLook = mapWindowLook(m_run, shown, blink, mapWindowPlace());
        Drawing drawing;
        drawing.map = m_mapRedraw.takeRedraw(mapLook);
        drawing.menu = m_menuRedraw.takeRedraw(menuWindowLook(m_run, blink, menuWindowPlace())) && shown;
        if (drawing.map)
            drawMapWindow(blink, mapLook.layers);
        if (drawing.menu && tryb_menu != chooserPage)
            drawControlsPage(blink);
        return drawing;
    }

    // The counters of every tick, whether or not anything was drawn.
    void tickCounters()
    {
        if (m_run.crossFrames > 0)
            m_run.crossFrames -= 1;
        if (m_screen.blinkClock.getElapsedTime().asMilliseconds() > blinkPeriodMilliseconds)
            m_screen.blinkClock.restart();
        checkQuizEnd(m_run);
        if (m_run.chooserCooldown > 0)
            m_run.chooserCooldown -= 1;
    }

    WindowPlace mapWindowPlace() const
    {
        return {m_windows.mapWindow.getSize(), {scrposx, scrposy}, m_windows.mapWindow.hasFocus()};
    }

    // The menu window's focus changes reach it as events.
    WindowPlace menuWindowPlace() const
    {
        return {m_windows.menuWindow.getSize(), m_windows.menuWindow.getPosition(), false};
    }

    void showScaleLabels()
    {
        showCentred(m_widthLabel, m_screen.menu.widthRow.label, scaleLabelText(widthLabelPrefix, scalex));
        showCentred(m_heightLabel, m_screen.menu.heightRow.label, scaleLabelText(heightLabelPrefix, scaley));
    }

    static void showCentred(TextBinding& binding, sf::Text& text, const std::string& string)
    {
        if (binding.show(string))
            centreInMenu(text, text.getPosition().y);
    }

    // The chooser's guards watch the left button from the start of the run, whichever page is open, until
    // they have seen it up. On the chooser page: draws it over the menu window when the window is being
    // drawn, and acts on the widgets the left button holds.
    std::optional<int> runChooserPage(bool drawMenu)
    {
        const InputSnapshot menuInput = QuizWindows::pointerSnapshot(m_windows.menuWindow);
        const ChooserPointer pointer = chooserPointer(m_chooserGate, menuInput, shown);
        if (tryb_menu != chooserPage)
            return std::nullopt;
        ChooserWidgets& chooser = m_screen.chooser;
        if (drawMenu)
            drawChooserPage(m_windows.menuWindow, chooser, ktora_mapka);
        const ChooserHandlers handlers{
            [&chooser](int i) { chooser.binButtons[i].usunMnie(); },
            [&chooser](int i) { chooser.mapLabels[i].zmiennamnie(); },
            [&chooser] { return handOverNewMap(chooser); },
            [&chooser](int i) { return handOverMap(chooser.binButtons[i].name); }};
        return actOnChooserHits(chooserHits(chooser, m_run.chooserCooldown, pointer), handlers);
    }

    void handleMenuWindowEvents()
    {
        sf::Event event;
        while (m_windows.menuWindow.pollEvent(event)) {
            m_menuRedraw.noteEvent();
            m_windows.refreshMenuGeometry();
            const InputSnapshot input = QuizWindows::snapshot(m_windows.menuWindow);
            m_windows.apply(handleMenuWindowEvent(m_run, m_screen.layout, event, input));
        }
    }

    void handleMapWindowEvents()
    {
        sf::Event event;
        while (m_windows.mapWindow.pollEvent(event)) {
            m_mapRedraw.noteEvent();
            const InputSnapshot input = QuizWindows::snapshot(m_windows.mapWindow);
            m_windows.apply(handleMapWindowEvent(m_run, m_screen.layout, event, input));
        }
    }

    void drawMapWindow(int blink, const MapLayersLook& layers)
    {
        sf::RenderWindow& mapWindow = m_windows.mapWindow;
        const bool layersChanged = !m_cachedLayers || !(*m_cachedLayers == layers);
        m_cachedLayers = layers;
        m_mapLayers.draw(mapWindow, layersChanged, [this, blink](sf::RenderTarget& target) {
            drawMapLayers(target, blink);
        });
        m_prompt.show(m_run.promptText);
        drawWithCaret(mapWindow, m_screen.map.promptText, answerCaretShown(m_run, blink, mapWindow.hasFocus()));
    }

    // The map window below the prompt.
    void drawMapLayers(sf::RenderTarget& target, int blink)
    {
        MapWindowWidgets& map = m_screen.map;
        target.clear(sf::Color::White);
        m_score.show(m_run.scoreText);
        m_hint.show(m_run.hintText);
        target.draw(map.mapSprite);
        target.draw(map.scoreText);
        target.draw(map.hintText);
        m_menuToggle.show(menuToggleLabel(shown));
        target.draw(map.menuToggleText);
        if (m_run.crossFrames > 0) {
            target.draw(map.crossBar1);
            target.draw(map.crossBar2);
        }
        colourMarkers(blink);
        target.draw(map.pointMarkers);
    }

    void drawControlsPage(int blink)
    {
        sf::RenderWindow& menuWindow = m_windows.menuWindow;
        MenuWindowWidgets& menu = m_screen.menu;
        menuWindow.clear(sf::Color::White);
        if (m_modeTitle.show(m_run.modeTitle))
            centreInMenu(menu.modeTitle, 0.f);
        for (const sf::Text* button : {&menu.modeTitle, &menu.easyButton, &menu.learnButton, &menu.hardButton,
                                       &menu.skipButton, &menu.restartButton})
            menuWindow.draw(*button);
        for (const ScaleRow* row : {&menu.widthRow, &menu.heightRow, &menu.bothRow})
            drawScaleRow(*row);
        menuWindow.draw(menu.chooserLink);
        drawScaleEntries(caretPhase(blink));
    }

    void drawScaleRow(const ScaleRow& row)
    {
        sf::RenderWindow& menuWindow = m_windows.menuWindow;
        menuWindow.draw(row.label);
        menuWindow.draw(row.plusH);
        menuWindow.draw(row.plusV);
        menuWindow.draw(row.minus);
        menuWindow.draw(row.reset);
        menuWindow.draw(row.box);
        menuWindow.draw(row.percent);
    }

    void drawScaleEntries(bool caretTime)
    {
        MenuWindowWidgets& menu = m_screen.menu;
        ScaleRow* rows[] = {&menu.widthRow, &menu.heightRow, &menu.bothRow};
        for (std::size_t i = 0; i < scaleRowsInOrder.size(); ++i) {
            const ScaledSides sides = scaleRowsInOrder[i];
            sf::Text& entry = rows[i]->entry;
            const ScaleEntryLook look = scaleEntryLook(sides, m_run.entryField, m_run.scaleTypedDigits);
            entry.setString(look.text);
            entry.setFillColor(look.placeholder ? placeholderEntryColour : typedEntryColour);
            drawWithCaret(m_windows.menuWindow, entry, caretTime && m_run.entryField == entryFieldOfRow(sides));
        }
    }

    void colourMarkers(int blink)
    {
        MarkerBatch& markers = m_screen.map.pointMarkers;
        for (std::size_t k = 0; k < markers.size(); ++k) {
            const sf::Color colour = markerColour(m_run.pointStatus[k], blink, markers.fillColour(k));
            if (colour != markers.fillColour(k))
                markers.setFillColour(k, colour);
        }
    }

    // The caret is appended for this one draw only; the text keeps its own string.
    void drawWithCaret(sf::RenderTarget& window, sf::Text& text, bool caret)
    {
        if (!caret) {
            window.draw(text);
            return;
        }
        m_caretBackup = text.getString();
        text.setString(m_caretBackup + "|");
        window.draw(text);
        text.setString(m_caretBackup);
    }

    QuizScreen& m_screen;
    QuizRun& m_run;
    QuizWindows& m_windows;
    TextBinding m_prompt;
    TextBinding m_score;
    TextBinding m_hint;
    TextBinding m_menuToggle;
    TextBinding m_modeTitle;
    TextBinding m_widthLabel;
    TextBinding m_heightLabel;
    ChooserGate m_chooserGate;
    sf::String m_caretBackup;
    RedrawTracker<MapWindowLook> m_mapRedraw;
    SceneCache m_mapLayers;
    std::optional<MapLayersLook> m_cachedLayers;
    RedrawTracker<MenuWindowLook> m_menuRedraw;
    TickPacer m_ticks;
};

}  // namespace

int runFrameLoop(QuizScreen& screen)
{
    return FrameLoop(screen).run();
}
