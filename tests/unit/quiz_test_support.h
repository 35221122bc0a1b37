#pragma once
// Plays the quiz screen's logic without windows: a fixture that resets the program-wide state the logic
// reads, maps of named points, a fixed layout of buttons, and the events a user makes.

#include "app/globals.h"
#include "app/input_snapshot.h"
#include "quiz/map_window_events.h"
#include "quiz/quiz_layout.h"
#include "quiz/quiz_state.h"
#include "quiz/scoring.h"
#include "quiz/target_draw.h"

#include <gtest/gtest.h>

#include <SFML/Window/Event.hpp>

#include <cstdlib>
#include <string>
#include <vector>

struct TestPoint {
    std::string name;
    int x;
    int y;
};

class QuizTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::srand(0);
        scalex = scaley = 1.f;
        scalex1 = scaley1 = 1.f;
        imgsizex1 = 400;
        imgsizey1 = 1000;
        tryb = 1;
        shown = false;
        tryb_menu = 0;
    }

    static QuizRun quizOn(const std::vector<TestPoint>& points)
    {
        MapPoints mapPoints;
        for (const TestPoint& point : points) {
            mapPoints.names.push_back(point.name);
            mapPoints.xs.push_back(point.x);
            mapPoints.ys.push_back(point.y);
        }
        return makeQuizRun(mapPoints);
    }

    // Three points far apart, all clear of the buttons' rectangles.
    static QuizRun threePointQuiz() { return quizOn({{"Alfa", 400, 300}, {"Beta", 500, 300}, {"Gamma", 600, 300}}); }

    // Buttons where the controls page puts them, roughly; the restart area doubles as a map-window area.
    static QuizLayout layout()
    {
        QuizLayout layout;
        layout.menuToggleHidden = {700, 5, 200, 40};
        layout.menuToggleShown = {700, 5, 200, 45};
        layout.easyButton = {116, 40, 180, 35};
        layout.learnButton = {115, 75, 180, 35};
        layout.hardButton = {107, 110, 200, 35};
        layout.skipButton = {155, 150, 90, 35};
        layout.restartButton = {118, 185, 180, 35};
        layout.chooserLink = {10, 965, 340, 30};
        layout.backLink = {10, 960, 90, 30};
        return layout;
    }

    static sf::Event press(sf::Mouse::Button button = sf::Mouse::Left)
    {
        sf::Event event;
        event.type = sf::Event::MouseButtonPressed;
        event.mouseButton = {button, 0, 0};
        return event;
    }

    static sf::Event mouseMove()
    {
        sf::Event event;
        event.type = sf::Event::MouseMoved;
        event.mouseMove = {0, 0};
        return event;
    }

    static sf::Event key(sf::Keyboard::Key code)
    {
        sf::Event event;
        event.type = sf::Event::KeyPressed;
        event.key = {code, false, false, false, false};
        return event;
    }

    static sf::Event closed()
    {
        sf::Event event;
        event.type = sf::Event::Closed;
        return event;
    }

    static InputSnapshot mouseAt(float x, float y)
    {
        InputSnapshot input;
        input.mouse = {static_cast<int>(x), static_cast<int>(y)};
        return input;
    }

    static InputSnapshot mouseAt(sf::Vector2f point) { return mouseAt(point.x, point.y); }

    static InputSnapshot inside(const sf::FloatRect& rect)
    {
        return mouseAt(rect.left + rect.width / 2, rect.top + rect.height / 2);
    }

    // A map-window event handled as the frame loop does.
    static WindowRequests onMap(QuizRun& run, const sf::Event& event, const InputSnapshot& input = {})
    {
        return handleMapWindowEvent(run, layout(), event, input);
    }

    static void clickPoint(QuizRun& run, int point)
    {
        onMap(run, press(), mouseAt(run.pointXs[point], run.pointYs[point]));
    }

    static void clickMapAt(QuizRun& run, float x, float y) { onMap(run, press(), mouseAt(x, y)); }

    // A point other than the target, for wrong clicks.
    static int otherThanTarget(const QuizRun& run) { return (run.targetIndex + 1) % run.pointCount; }

    // The end of a frame (cool-down tick, end check, flags cleared) and the top of the next (target draw).
    static void nextFrame(QuizRun& run)
    {
        tickClickCooldown(run);
        checkQuizEnd(run);
        run.menuToggledThisFrame = false;
        drawTarget(run);
    }

    static void waitOutCooldown(QuizRun& run)
    {
        while (run.clickCooldown > 0)
            nextFrame(run);
    }
};
