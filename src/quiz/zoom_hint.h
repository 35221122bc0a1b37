#pragma once
// A map whose points crowd closer than the spacing a click can tell apart says so when it opens: the wheel
// zooms in. The hint goes once the map is zoomed in, or when the quiz's own hint or a new target replaces it.

#include "quiz/quiz_state.h"
#include "shared/map_view.h"

#include <vector>

inline const char* const zoomHint = "Kolko myszy: przybliz";

// Points closer than this many image pixels can only be told apart zoomed in (a click reaches 15 pixels).
inline constexpr int crowdedPointDistance = 20;

bool pointsCrowded(const std::vector<QuizPoint>& points);

// At the start of a quiz-screen run: the hint, when the map's points are crowded.
void offerZoomHint(QuizProgress& quiz);

// After the view changed: the hint goes once the map is zoomed in.
void dropZoomHintOnceZoomed(QuizProgress& quiz, const MapView& view);
