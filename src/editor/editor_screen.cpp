#include "editor/editor_screen.h"

#include "editor/editor_image.h"
#include "editor/editor_points.h"
#include "editor/editor_start.h"
#include "editor/editor_state.h"
#include "editor/editor_texts.h"
#include "editor/map_saving.h"
#include "editor/save_prompt.h"
#include "library/handoff_file.h"
#include "library/library_paths.h"
#include "platform/console_window.h"
#include "platform/screen_area.h"
#include "shared/design.h"
#include "shared/input_reading.h"
#include "shared/map_overview.h"
#include "shared/map_picture.h"
#include "shared/notice.h"
#include "shared/screen_room.h"
#include "shared/window_icon.h"
#include "shared/window_rescale.h"

#include <SFML/Graphics.hpp>

#include <clocale>
#include <cstdlib>
#include <iostream>

namespace {

sf::Vector2u windowSizeOrImageSize(sf::Vector2i saved, sf::Vector2i image)
{
    return {static_cast<unsigned>(saved.x > 0 ? saved.x : image.x), static_cast<unsigned>(saved.y > 0 ? saved.y : image.y)};
}

// The window keeps the default view of its creation size, so the picture is stretched to the window and
// everything is drawn in map-image pixels.
void openEditorWindow(sf::RenderWindow& window, const MapWindowGeometry& map, const DataFolder& data)
{
    window.create(sf::VideoMode(map.imageSize.x, map.imageSize.y, 32), "Mapownik", sf::Style::Default);
    window.setActive(true);
    window.setFramerateLimit(60);
    window.setPosition({0, 0});
    setWindowIcon(window, data.path(mapWindowIconPath));
    window.setSize(windowSizeOrImageSize(map.size, map.imageSize));
}

// A minimised window may report a zero size; the last scales stay then, so nothing divides by zero.
void followWindowSize(const sf::RenderWindow& window, MapWindowGeometry& map)
{
    const sf::Vector2u size = window.getSize();
    if (size.x == 0 || size.y == 0)
        return;
    map.size = sf::Vector2i(size);
    map.scale = {static_cast<float>(map.size.x) / static_cast<float>(map.imageSize.x),
                 static_cast<float>(map.size.y) / static_cast<float>(map.imageSize.y)};
}

// A press is taken where it happened, which the pointer may have left by the time the event is handled.
InputSnapshot snapshotFor(const sf::Event& event, const sf::Window& window)
{
    InputSnapshot input = snapshot(window);
    if (event.type == sf::Event::MouseButtonPressed)
        input.mouse = {event.mouseButton.x, event.mouseButton.y};
    return input;
}

const char* const saveFailedNotice = "Zapis mapki nie powiodl sie.\nOdpowiedz w konsoli:\nT - ponow, N - porzuc";

// The editor's window and everything drawn in it, in map-image pixels.
class EditorWindow {
public:
    EditorWindow(MapPicture& mapPicture, ProgramState& program, Resources& resources)
        : m_map(program.map),
          m_mapPicture(mapPicture),
          m_font(resources.font()),
          m_texts(makeEditorTexts(m_font, sf::Vector2f(m_map.imageSize))),
          m_state(program.editorPoints, m_texts.saveButton.getGlobalBounds())
    {
        openEditorWindow(m_window, m_map, program.data);
        m_state.mapView = mapViewControl(m_map.imageSize);
    }

    // Runs the window until the save button or its close button ends it; true for the save button.
    // The window stays open for what the save shows.
    bool runUntilClosedOrSaved()
    {
        while (m_window.isOpen() && !m_state.saveRequested) {
            followWindowSize(m_window, m_map);
            m_state.scale = m_map.scale;
            handleEvents();
            if (m_window.isOpen())
                drawFrame();
        }
        return m_state.saveRequested;
    }

    // One frame showing that the save failed, left on screen while the console asks what to do (the
    // window takes no events then, so the message stays until the answer).
    void showSaveFailed()
    {
        showNotice(m_notice, saveFailedNotice);
        drawFrame();
    }

private:
    void handleEvents()
    {
        sf::Event event;
        while (m_window.pollEvent(event)) {
            const EditorEventOutcome outcome = handleEditorEvent(m_state, event, snapshotFor(event, m_window));
            if (outcome.resetWindowSize)
                m_window.setSize(sf::Vector2u(fittedToRoom(m_map.imageSize, m_map.imageSize, m_map.room)));
            if (m_state.saveRequested)
                return;
            if (outcome.closeWindow) {
                m_window.close();
                return;
            }
        }
    }

    void drawFrame()
    {
        const MapView& view = m_state.mapView.view;
        drawMapPicture(m_window, m_mapPicture, view, true);
        for (const EditorPoint& point : m_state.points)
            m_window.draw(makeEditorMarker(point, view));
        setInstruction(m_texts, editorInstruction(m_state));
        m_window.draw(m_texts.instruction);
        m_texts.name.setString(editorNameLine(m_state, m_caretClock.getElapsedTime()));
        if (m_caretClock.getElapsedTime() > sf::milliseconds(blinkPeriodMilliseconds))
            m_caretClock.restart();
        m_window.draw(m_texts.name);
        m_window.draw(m_texts.saveButton);
        m_overview.draw(m_window, m_mapPicture, view, {static_cast<float>(m_map.imageSize.x) - 15.f, 15.f});
        drawNotice(m_window, m_font, shownNotice(m_notice),
                   {0.f, 0.f, static_cast<float>(m_map.imageSize.x), static_cast<float>(m_map.imageSize.y) / 2.f});
        m_window.display();
    }

    MapWindowGeometry& m_map;
    MapPicture& m_mapPicture;
    MapOverview m_overview;
    const sf::Font& m_font;
    sf::RenderWindow m_window;
    EditorTexts m_texts;
    EditorState m_state;
    sf::Clock m_caretClock;
    Notice m_notice;
};

// The console may have been hidden by the quiz screen; the question needs it, and the window says so.
bool saveShowingFailure(const EditorStart& start, ProgramState& state, EditorWindow& window)
{
    if (saveEditedMap(start.imagePath, start.mapName, state))
        return true;
    showConsoleWindow();
    window.showSaveFailed();
    return false;
}

}  // namespace

void runEditor(ProgramState& state, Resources& resources)
{
    std::setlocale(LC_ALL, "");
    std::srand(0);

    const std::optional<EditorStart> start = readEditorStart(state.data);
    if (!start)
        return;
    MapPicture mapPicture;
    if (!loadEditorImage(start->imagePath, mapPicture))
        return;
    state.map.imageSize = sf::Vector2i(mapPicture.texture.getSize());
    takeModeAndWindowSizes(start->settings, state);
    carrySizeToImage(state.map);

    state.map.room = windowRoom(usableScreenArea());
    fitSizeToRoom(state.map);

    // The save writes the editor window's size into the settings file and records the image it was
    // measured on; an editor closed unsaved, or a save abandoned before the settings were written, leaves
    // the quiz's size there.
    EditorWindow window(mapPicture, state, resources);
    if (!window.runUntilClosedOrSaved())
        return;
    if (!writeHandoffFile(state.data, ""))
        std::cout << "Nie udalo sie otworzyc newdir.txt";
    saveWithRetryPrompt([&start, &state, &window] { return saveShowingFailure(*start, state, window); },
                               std::cin, std::cout);
}
