#pragma once

#include <functional>

inline constexpr int screenResultEndProgram = -1;
inline constexpr int screenResultReload = 1;
inline constexpr int screenResultEditor = 2137;

// Runs quiz-screen runs one after another, with an editor run between two of them whenever a quiz-screen
// run asks for one, until a quiz-screen run returns a negative screen result. Returns the exit code.
int runScreenLoop(const std::function<int()>& quizScreenRun, const std::function<int()>& editorRun);
