#pragma once
// What the editor window decides: placing, selecting, naming and deleting points and the save button.
// Plain functions over the editor's state, driven by SFML events and an InputSnapshot; the window
// layer (editor_screen.cpp) only polls, snapshots, calls these and draws.

#include "shared/input_snapshot.h"
#include "shared/map_view_control.h"
#include "shared/program_state.h"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/Window/Event.hpp>

#include <string>
#include <vector>

struct EditorState {
    EditorState(std::vector<EditorPoint>& points, sf::FloatRect saveButtonBounds)
        : points(points), saveButtonBounds(saveButtonBounds)
    {
    }

    std::vector<EditorPoint>& points;
    sf::FloatRect saveButtonBounds;  // map-image coordinates
    sf::Vector2f scale{1.f, 1.f};    // the window's size divided by the image size
    MapViewControl mapView;          // the zoom: points are hit and placed where the zoomed map shows them
    int selectedPoint = -1;
    std::string nameBuffer;
    bool letterKeyJustTyped = false;  // see NameEntry
    bool saveRequested = false;

    bool editing() const { return selectedPoint >= 0; }
};

struct EditorEventOutcome {
    bool closeWindow = false;       // handle no further events this frame
    bool resetWindowSize = false;   // back to the image's own size (Control, Shift and Return)
};

EditorEventOutcome handleEditorEvent(EditorState& state, const sf::Event& event, const InputSnapshot& input);

// The instruction line: how to place a point, or to name the one selected.
std::string editorInstruction(const EditorState& state);

// The name line: the buffer (its "_" shown as spaces), with the caret "|" in the second half of each second
// while editing.
std::string editorNameLine(const EditorState& state, sf::Time caretClockTime);
