#include "editor/editor_state.h"

#include "editor/editor_points.h"
#include "editor/editor_texts.h"
#include "shared/caret.h"
#include "shared/hit_test.h"
#include "shared/name_keyboard.h"
#include "shared/point_names.h"

namespace {

void endEditing(EditorState& state)
{
    state.selectedPoint = -1;
    state.nameBuffer.clear();
}

void select(EditorState& state, int index)
{
    state.selectedPoint = index;
    state.nameBuffer = state.points[index].name;
    state.points[index].status = EditorPointStatus::Editing;
}

int lastPointUnder(const EditorState& state, sf::Vector2i mouse)
{
    int hit = -1;
    for (std::size_t k = 0; k < state.points.size(); ++k)
        if (editorPointWithinReach(state.points[k].position, WindowPosition{mouse}, state.scale, state.mapView.view))
            hit = static_cast<int>(k);
    return hit;
}

void placePoint(EditorState& state, sf::Vector2i mouse)
{
    const sf::Vector2f centre = designToImage(state.mapView.view, toDesign(mouse, state.scale));
    const sf::Vector2i position(static_cast<int>(centre.x), static_cast<int>(centre.y));
    state.points.push_back({position, centre, unnamedPointName, EditorPointStatus::Editing});
    state.selectedPoint = static_cast<int>(state.points.size()) - 1;
    state.nameBuffer.clear();
}

EditorEventOutcome handleMousePress(EditorState& state, const InputSnapshot& input)
{
    if (state.editing())
        return {};
    if (state.saveButtonBounds.contains(toDesign(input.mouse, state.scale))) {
        state.saveRequested = true;
        return {true, false};
    }
    const int hit = lastPointUnder(state, input.mouse);
    if (hit >= 0)
        select(state, hit);
    else
        placePoint(state, input.mouse);
    return {};
}

void removeSelectedPoint(EditorState& state)
{
    state.points.erase(state.points.begin() + state.selectedPoint);
}

void confirmName(EditorState& state)
{
    EditorPoint& point = state.points[state.selectedPoint];
    point.name = state.nameBuffer;
    point.status = state.nameBuffer.empty() ? EditorPointStatus::Nameless : EditorPointStatus::Named;
}

void cancelEditing(EditorState& state)
{
    EditorPoint& point = state.points[state.selectedPoint];
    if (point.name == unnamedPointName)
        removeSelectedPoint(state);
    else
        point.status = EditorPointStatus::Named;
}

void editSelectedPoint(EditorState& state, const sf::Event& event, const InputSnapshot& input)
{
    switch (event.type == sf::Event::KeyPressed ? event.key.code : sf::Keyboard::Unknown) {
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
    if (typeIntoName(event, input, {state.nameBuffer, state.letterKeyJustTyped}) == NameKeyResult::Enter) {
        confirmName(state);
        endEditing(state);
    }
}

EditorEventOutcome handleKeyPress(EditorState& state, const sf::Event& event, const InputSnapshot& input)
{
    EditorEventOutcome outcome;
    outcome.resetWindowSize = isDesignSizeShortcut(event, input);
    if (state.editing())
        editSelectedPoint(state, event, input);
    return outcome;
}

}  // namespace

EditorEventOutcome handleEditorEvent(EditorState& state, const sf::Event& event, const InputSnapshot& input)
{
    if (handleMapViewEvent(state.mapView, state.scale, event))
        return {};
    switch (event.type) {
    case sf::Event::Closed:
        state.saveRequested = false;
        return {true, false};
    case sf::Event::MouseButtonPressed:
        return handleMousePress(state, input);
    case sf::Event::KeyPressed:
        return handleKeyPress(state, event, input);
    case sf::Event::TextEntered:
        if (state.editing())
            editSelectedPoint(state, event, input);
        return {};
    default:
        return {};
    }
}

std::string editorInstruction(const EditorState& state)
{
    return state.editing() ? namePointPrompt : placePointPrompt;
}

std::string editorNameLine(const EditorState& state, sf::Time caretClockTime)
{
    const bool caretShown = state.editing() && caretPhase(caretClockTime.asMilliseconds());
    const std::string name = shownName(state.nameBuffer);
    return caretShown ? name + "|" : name;
}
