#pragma once
// One event of the menu window: its close button, the design-size shortcut, then the page: "Powrot" on the
// chooser page; "Przejdz do wyboru mapek", the mode buttons and the scale controls on the controls page.

#include "app/input_snapshot.h"
#include "quiz/quiz_layout.h"
#include "quiz/quiz_state.h"
#include "quiz/window_requests.h"

#include <SFML/Window/Event.hpp>

inline constexpr int controlsPage = 0;
inline constexpr int chooserPage = 1;

WindowRequests handleMenuWindowEvent(QuizRun& run, const QuizLayout& layout, const sf::Event& event,
                                     const InputSnapshot& input);
