#include "editor/editor_state.h"

#include "app/globals.h"
#include "quiz/hit_test.h"
#include "quiz/name_keyboard.h"

#include <cmath>

namespace {

void endEditing(EditorState& state)
{
    state.selectedPoint = -1;
    state.nameBuffer.clear();
}

void select(EditorState& state, int index)
{
    state.selectedPoint = index;
    state.nameBuffer = state.points[index].second;
    state.markers[index].setFillColor(editedMarkerColour);
}

int lastMarkerUnder(const EditorState& state, sf::Vector2i mouse)
{
    int hit = -1;
    for (std::size_t k = 0; k < state.markers.size(); ++k) {
        const sf::Vector2f position = state.markers[k].getPosition();
        if (clicked1(mouse.x, mouse.y, static_cast<int>(position.x), static_cast<int>(position.y)))
            hit = static_cast<int>(k);
    }
    return hit;
}

void placePoint(EditorState& state, sf::Vector2i mouse)
{
    const sf::Vector2f position = toMapImage(mouse);
    state.points.emplace_back(sf::Vector2i(static_cast<int>(position.x), static_cast<int>(position.y)),
                              unnamedPointName);
    state.markers.push_back(makeEditorMarker(position, editedMarkerColour));
    state.selectedPoint = static_cast<int>(state.points.size()) - 1;
    state.nameBuffer.clear();
}

EditorEventOutcome handleMousePress(EditorState& state, const InputSnapshot& input)
{
    if (state.editing())
        return {};
    if (state.saveButtonBounds.contains(toMapImage(input.mouse))) {
        state.saveRequested = true;
        return {true, false};
    }
    const int hit = lastMarkerUnder(state, input.mouse);
    if (hit >= 0)
        select(state, hit);
    else
        placePoint(state, input.mouse);
    return {};
}

void removeSelectedPoint(EditorState& state)
{
    state.points.erase(state.points.begin() + state.selectedPoint);
    state.markers.erase(state.markers.begin() + state.selectedPoint);
}

void confirmName(EditorState& state)
{
    state.points[state.selectedPoint].second = state.nameBuffer;
    state.markers[state.selectedPoint].setFillColor(state.nameBuffer.empty() ? sf::Color::Red : sf::Color::Green);
}

void cancelEditing(EditorState& state)
{
    if (state.points[state.selectedPoint].second == unnamedPointName)
        removeSelectedPoint(state);
    else
        state.markers[state.selectedPoint].setFillColor(sf::Color::Green);
}

// The modifiers held when the key went down: the event records them, while the keyboard's state at the
// time the event is handled may already have lost a quickly released Shift or Control.
struct KeyModifiers {
    bool shift;
    bool leftControl;
};

KeyModifiers modifiersOf(const sf::Event::KeyEvent& key, const InputSnapshot& input)
{
    return {input.shift() || key.shift, input.leftControl || key.control};
}

void editSelectedPoint(EditorState& state, sf::Keyboard::Key key, KeyModifiers modifiers)
{
    switch (key) {
    case sf::Keyboard::Delete:
        removeSelectedPoint(state);
        endEditing(state);
        return;
    case sf::Keyboard::Escape:
        cancelEditing(state);
        endEditing(state);
        return;
    default:
        break;
    }
    if (applyNameKey(key, modifiers.shift, modifiers.leftControl, state.nameBuffer) == NameKeyResult::Enter) {
        confirmName(state);
        endEditing(state);
    }
}

EditorEventOutcome handleKeyPress(EditorState& state, const sf::Event::KeyEvent& key, const InputSnapshot& input)
{
    const KeyModifiers modifiers = modifiersOf(key, input);
    const bool returnHeld = input.returnKey || key.code == sf::Keyboard::Return;
    EditorEventOutcome outcome;
    outcome.resetWindowSize = modifiers.leftControl && (input.leftShift || key.shift) && returnHeld;
    if (state.editing())
        editSelectedPoint(state, key.code, modifiers);
    return outcome;
}

}  // namespace

bool clicked1(int mx, int my, int px, int py)
{
    const int dx = std::abs(static_cast<int>(static_cast<float>(mx) / scalex) - px);
    const int dy = std::abs(static_cast<int>(static_cast<float>(my) / scaley) - py);
    return static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy))) < 16;
}

EditorEventOutcome handleEditorEvent(EditorState& state, const sf::Event& event, const InputSnapshot& input)
{
    switch (event.type) {
    case sf::Event::Closed:
        state.saveRequested = false;
        return {true, false};
    case sf::Event::MouseButtonPressed:
        return handleMousePress(state, input);
    case sf::Event::KeyPressed:
        return handleKeyPress(state, event.key, input);
    default:
        return {};
    }
}

std::string editorInstruction(const EditorState& state)
{
    return state.editing() ? "Wpisz nazwe dla punktu" : "Kliknij w dowolne miejsce aby utworzyc tam punkt";
}

std::string editorNameLine(const EditorState& state, sf::Time caretClockTime)
{
    const bool caretShown = state.editing() && caretClockTime >= sf::milliseconds(500);
    return caretShown ? state.nameBuffer + "|" : state.nameBuffer;
}
