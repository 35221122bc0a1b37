#pragma once
// Plays the quiz screen's logic without windows: a fixture holding the state the logic reads and writes,
// maps of named points, a fixed layout of buttons, and the events a user makes.

#include "menu/menu_events.h"
#include "menu/menu_layout.h"
#include "menu/menu_run.h"
#include "quiz/map_layout.h"
#include "quiz/map_window_events.h"
#include "quiz/quiz_state.h"
#include "quiz/quiz_tick.h"
#include "quiz/scoring.h"
#include "quiz/target_draw.h"
#include "shared/input_snapshot.h"
#include "shared/program_state.h"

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
        choices.mode = Mode::EasyQuiz;
    }

    // What the set-up of a run leaves besides the quiz progress; a test changes what it needs.
    SavedChoices choices;
    EntryField entryField = EntryField::None;
    FrameFlags frame;
    MapViewControl mapView;  // the whole map until a test zooms in
    MenuRun menuRun;
    MapWindowGeometry map;
    sf::Vector2f menuScale{1.f, 1.f};
    std::vector<QuizResult> results;  // the results file's lines as the frame loop knows them

    static QuizProgress quizOn(const std::vector<TestPoint>& points)
    {
        MapPoints mapPoints;
        for (const TestPoint& point : points) {
            mapPoints.names.push_back(point.name);
            mapPoints.xs.push_back(point.x);
            mapPoints.ys.push_back(point.y);
        }
        return makeQuizProgress(mapPoints);
    }

    // Three points far apart, all clear of the buttons' rectangles.
    static QuizProgress threePointQuiz()
    {
        return quizOn({{"Alfa", 400, 300}, {"Beta", 500, 300}, {"Gamma", 600, 300}});
    }

    // Buttons where the controls page puts them, roughly.
    static MenuLayout menuLayout()
    {
        MenuLayout layout;
        layout.easyButton = {116, 40, 180, 35};
        layout.learnButton = {115, 75, 180, 35};
        layout.hardButton = {107, 110, 200, 35};
        layout.skipButton = {155, 150, 90, 35};
        layout.restartButton = {118, 185, 180, 35};
        layout.reviewButton = {133, 230, 135, 35};
        layout.chooserLink = {10, 965, 340, 30};
        layout.backLink = {10, 960, 90, 30};
        return layout;
    }

    // The toggle in the top right corner.
    static MapLayout mapLayout()
    {
        return {{700, 5, 200, 40}, {700, 5, 200, 45}};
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
    WindowRequests onMap(QuizProgress& quiz, const sf::Event& event, const InputSnapshot& input = {})
    {
        return handleMapWindowEvent({quiz, entryField, frame, choices, mapView}, mapLayout(), map.scale, event, input);
    }

    // A menu-window event handled as the frame loop does.
    WindowRequests onMenu(QuizProgress& quiz, const sf::Event& event, const InputSnapshot& input = {})
    {
        return handleMenuWindowEvent({quiz, entryField, frame, menuRun, choices}, menuLayout(), map, menuScale, event,
                                     input);
    }

    void clickPoint(QuizProgress& quiz, int point) { onMap(quiz, press(), mouseAt(quiz.points[point].position.x, quiz.points[point].position.y)); }

    void clickMapAt(QuizProgress& quiz, float x, float y) { onMap(quiz, press(), mouseAt(x, y)); }

    // The end message of a quiz that took no time, when its result is the best so far.
    static std::string endText(const std::string& percentage)
    {
        return "Brawo! \nTwoj wynik: " + percentage + "%\nCzas: 0:00   Najlepszy wynik: " + percentage + "%";
    }

    // The quiz asks for `point`, and the screen shows it asked.
    static void askFor(QuizProgress& quiz, int point)
    {
        quiz.targetIndex = point;
        quiz.targetShown = point;
    }

    // A point other than the target, for wrong clicks.
    static int otherThanTarget(const QuizProgress& quiz) { return (quiz.targetIndex + 1) % pointCount(quiz); }

    // The rest of a tick after its events and the top of the next, as the frame loop plays them.
    void nextFrame(QuizProgress& quiz)
    {
        updateQuizAfterEvents(quiz, choices.mode, frame, results);
        startQuizTick(quiz);
    }

    void waitOutCooldown(QuizProgress& quiz)
    {
        while (quiz.clickCooldown > 0)
            nextFrame(quiz);
    }
};
