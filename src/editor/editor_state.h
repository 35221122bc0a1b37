#pragma once
// What the editor window decides: placing, selecting, naming and deleting points and the save button.
// Plain functions over the editor's state, driven by SFML events and an InputSnapshot; the window
// layer (editor_screen.cpp) only polls, snapshots, calls these and draws.

#include "app/input_snapshot.h"
#include "editor/editor_points.h"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Window/Event.hpp>

#include <string>
#include <vector>

struct EditorState {
    EditorState(std::vector<EditorPoint>& points, std::vector<sf::RectangleShape>& markers, sf::FloatRect saveButtonBounds)
        : points(points), markers(markers), saveButtonBounds(saveButtonBounds)
    {
    }

    std::vector<EditorPoint>& points;          // punkty_o in the program
    std::vector<sf::RectangleShape>& markers;  // punkty_r in the program
    sf::FloatRect saveButtonBounds;            // map-image coordinates
    int selectedPoint = -1;
    std::string nameBuffer;
    bool saveRequested = false;

    bool editing() const { return selectedPoint >= 0; }
};

struct EditorEventOutcome {
    bool closeWindow = false;       // handle no further events this frame
    bool resetWindowSize = false;   // back to the image's own size (Control, Shift and Return)
};

// The editor's hit test: the pointer (mx, my) in window pixels, mapped to map-image pixels through
// scalex and scaley, lies less than 16 whole pixels from the point (px, py).
bool clicked1(int mx, int my, int px, int py);

EditorEventOutcome handleEditorEvent(EditorState& state, const sf::Event& event, const InputSnapshot& input);

// The instruction line: how to place a point, or to name the one selected.
std::string editorInstruction(const EditorState& state);

// The name line: the buffer, with the caret "|" in the second half of each second while editing.
std::string editorNameLine(const EditorState& state, sf::Time caretClockTime);
